// Cost of one frame's Input::read: with nothing plugged in (the keyboard is
// read through raylib), with two evdev gamepads sending stick moves every
// frame, and with two raylib gamepads. The devices are the tests' fakes, so
// the figures are the library's own work without the kernel's.
#include "tovren/input.hpp"

#include "fake_kernel.hpp"
#include "fake_raylib.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr double FRAME = 1.0 / 60;

fake::Device gamepad(const std::string& name) {
    fake::Device device;
    device.name = name;
    device.capabilities = {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR,
                           BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR};
    for (uint16_t axis : {ABS_X, ABS_Y, ABS_RX, ABS_RY}) {
        device.axes[axis] = {.value = 0, .minimum = -32768, .maximum = 32767, .flat = 128};
    }
    for (uint16_t axis : {ABS_Z, ABS_RZ}) device.axes[axis] = {.value = 0, .minimum = 0, .maximum = 1023, .flat = 0};
    device.axes[ABS_HAT0X] = {.value = 0, .minimum = -1, .maximum = 1, .flat = 0};
    device.axes[ABS_HAT0Y] = {.value = 0, .minimum = -1, .maximum = 1, .flat = 0};
    return device;
}

// One read a frame, the clock moving as the game's would.
void read_frames(benchmark::State& state, tovren::Input& input) {
    double now = 0;
    for (auto _ : state) {
        now += FRAME;
        benchmark::DoNotOptimize(input.read(now));
    }
}

void BM_ReadNoDevices(benchmark::State& state) {
    fake::reset();
    fake::Kernel kernel;
    tovren::Input input(tovren::InputConfig::defaults(), &fake::CALLS, kernel);
    read_frames(state, input);
}
BENCHMARK(BM_ReadNoDevices);

void BM_ReadNoDevicesRealKernel(benchmark::State& state) {
    tovren::Input input(tovren::InputConfig::defaults());
    read_frames(state, input);
}
BENCHMARK(BM_ReadNoDevicesRealKernel);

void BM_ReadTwoEvdevGamepads(benchmark::State& state) {
    fake::reset();
    fake::Kernel kernel;
    const std::vector<std::string> paths = {"/dev/input/event3", "/dev/input/event5"};
    for (const auto& path : paths) kernel.plug(path, gamepad("pad " + path));
    tovren::Input input(tovren::InputConfig::defaults(), &fake::CALLS, kernel);
    double now = 0;
    int32_t x = 0;
    for (auto _ : state) {
        now += FRAME;
        x = (x + 997) % 32767;
        for (const auto& path : paths) {
            kernel.send(path, EV_ABS, ABS_X, x);
            kernel.send(path, EV_ABS, ABS_Y, -x);
            kernel.send(path, EV_SYN, SYN_REPORT, 0);
        }
        benchmark::DoNotOptimize(input.read(now));
    }
}
BENCHMARK(BM_ReadTwoEvdevGamepads);

void BM_ReadTwoRaylibGamepads(benchmark::State& state) {
    fake::reset();
    fake::RAYLIB.pads[0] = {.available = true, .buttons = {7}, .axes = {0.5f, -0.2f, 0, 0, -1, -1}, .name = "Pad One"};
    fake::RAYLIB.pads[1] = {.available = true, .buttons = {}, .axes = {-0.7f, 0.1f, 0.3f, 0, 0.2f, -1}, .name = "Pad Two"};
    fake::Kernel kernel;
    tovren::Input input(tovren::InputConfig::defaults(), &fake::CALLS, kernel);
    read_frames(state, input);
}
BENCHMARK(BM_ReadTwoRaylibGamepads);

} // namespace
