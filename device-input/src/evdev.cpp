// The evdev backend: device discovery, event draining and the Pad of each
// open gamepad.
#include "tovren/evdev.hpp"

#include "fatal.hpp"
#include "utf8.hpp"

#include <linux/input.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>

namespace tovren {
namespace {

const std::string INPUT_DIR = "/dev/input";
const std::string VOLUME_KEYS_DEVICE = "/dev/input/tovren-volume-keys";
constexpr double SCAN_INTERVAL = 2.0; // s between directory checks
constexpr size_t EVENTS_PER_READ = 64;
// A device that never stops sending must not hold up the frame: what is left
// stays queued for the next poll.
constexpr int MAX_READS_PER_POLL = 64;

// Buttons shared by event reading and pad building.
constexpr std::array<ButtonCode, 17> BUTTON_CODES = {{
    {.code = 0x220, .element = "dpad_up"},        // BTN_DPAD_UP
    {.code = 0x221, .element = "dpad_down"},      // BTN_DPAD_DOWN
    {.code = 0x222, .element = "dpad_left"},      // BTN_DPAD_LEFT
    {.code = 0x223, .element = "dpad_right"},     // BTN_DPAD_RIGHT
    {.code = 0x131, .element = "east"},           // BTN_EAST
    {.code = 0x130, .element = "south"},          // BTN_SOUTH
    {.code = 0x133, .element = "north"},          // BTN_NORTH
    {.code = 0x134, .element = "west"},           // BTN_WEST
    {.code = 0x136, .element = "left_shoulder"},  // BTN_TL
    {.code = 0x137, .element = "right_shoulder"}, // BTN_TR
    {.code = 0x138, .element = "left_trigger"},   // BTN_TL2
    {.code = 0x139, .element = "right_trigger"},  // BTN_TR2
    {.code = 0x13a, .element = "back"},           // BTN_SELECT
    {.code = 0x13b, .element = "start"},          // BTN_START
    {.code = 0x13c, .element = "guide"},          // BTN_MODE
    {.code = 0x13d, .element = "left_stick"},     // BTN_THUMBL
    {.code = 0x13e, .element = "right_stick"},    // BTN_THUMBR
}};

// Media keys that gamepads send for their back and home buttons.
constexpr std::array<ButtonCode, 2> GAMEPAD_KEYS = {{
    {.code = 158, .element = "back"},  // KEY_BACK
    {.code = 172, .element = "guide"}, // KEY_HOMEPAGE
}};

// The device's buttons: its own table when it has one, else the standard codes.
std::span<const ButtonCode> buttons_of(const Device& device) {
    if (device.known) return device.known->buttons;
    return BUTTON_CODES;
}

// Gamepad element of a key code on this device, if it drives one.
std::optional<uint8_t> element_of(const Device& device, uint16_t code) {
    for (const ButtonCode& button : buttons_of(device)) {
        if (button.code == code) return evdev::position(button.element);
    }
    if (device.gamepad) {
        for (const ButtonCode& button : GAMEPAD_KEYS) {
            if (button.code == code) return evdev::position(button.element);
        }
    }
    return std::nullopt;
}

// A held element; the triggers are axes, so a digital trigger pulls fully.
void set_element(Pad& pad, uint8_t element) {
    if (element == at(Position::LeftTrigger)) pad.axes[4] = 1.0f;
    else if (element == at(Position::RightTrigger)) pad.axes[5] = 1.0f;
    else pad.buttons[element] = true;
}

bool bit(const uint8_t* bits, size_t code) { return (bits[code / 8] >> (code % 8)) & 1; }

// -1..1 around the centre of the range; 0 inside the flat band.
float stick_value(const Device& device, int code) {
    if (!device.has_abs[code]) return 0;
    const AbsAxis& axis = device.abs[code];
    const double half = (double(axis.maximum) - axis.minimum) / 2;
    if (half <= 0) return 0;
    const double offset = axis.value - (axis.minimum + half);
    if (std::fabs(offset) <= axis.flat) return 0;
    return static_cast<float>(std::clamp(offset / half, -1.0, 1.0));
}

float stick_value(const Device& device, std::optional<AxisSource> source) {
    if (!source) return 0;
    const float value = stick_value(device, source->code);
    return source->inverted ? -value : value;
}

// 0..1 across the range, never below the digital trigger button; a pad
// without the axis has the button alone.
float trigger_value(const Device& device, std::optional<AxisSource> source, float digital) {
    if (!source || !device.has_abs[source->code]) return digital;
    const AbsAxis& axis = device.abs[source->code];
    const double span = double(axis.maximum) - axis.minimum;
    if (span < 1) return digital;
    const auto pull = static_cast<float>(std::clamp((axis.value - double(axis.minimum)) / span, 0.0, 1.0));
    return std::max(pull, digital);
}

} // namespace

uint8_t evdev::position(std::string_view element) {
    const auto index = position_index(element);
    if (!index) fatal("a known position");
    return *index;
}

bool Device::read(Kernel& kernel, Pad& presses, std::array<bool, 3>& system_presses) {
    std::array<input_event, EVENTS_PER_READ> events;
    bool drained = false;
    for (int reads = 0; reads < MAX_READS_PER_POLL && !drained; ++reads) {
        const long got = kernel.read(fd, events.data(), sizeof events);
        if (got == 0) return false; // unplugged
        if (got < 0) {
            if (errno != EAGAIN) return false; // ENODEV and the like: gone
            drained = true;
            continue;
        }
        const size_t count = size_t(got) / sizeof(input_event); // a torn trailing event is dropped
        for (size_t i = 0; i < count; ++i) {
            take(kernel, events[i].type, events[i].code, events[i].value, presses, system_presses);
        }
        drained = size_t(got) < sizeof events;
    }
    // Overrun with no report after it: the queue is empty now, so the kernel's
    // state is the device's state.
    if (drained && dropped) resync(kernel);
    return true;
}

void Device::take(Kernel& kernel, uint16_t type, uint16_t code, int32_t value,
                  Pad& presses, std::array<bool, 3>& system_presses) {
    if (type == EV_SYN) {
        if (code == SYN_DROPPED) {
            dropped = true;
        } else if (code == SYN_REPORT && dropped) {
            resync(kernel);
        }
        return;
    }
    // After an overrun the events up to the next report are a torn packet.
    if (dropped) return;
    if (type == EV_KEY && code < keys.size()) {
        if (value == 2) return; // auto-repeat
        if (value == 1 && !keys[code]) press(code, presses, system_presses);
        keys[code] = value != 0;
    } else if (type == EV_ABS && code < abs.size()) {
        const int32_t old = abs[code].value;
        abs[code].value = value;
        // A hat turned to a new side presses that side of the d-pad.
        if (code == ABS_HAT0X) {
            if (value < 0 && old >= 0) set_element(presses, at(Position::DpadLeft));
            if (value > 0 && old <= 0) set_element(presses, at(Position::DpadRight));
        } else if (code == ABS_HAT0Y) {
            if (value < 0 && old >= 0) set_element(presses, at(Position::DpadUp));
            if (value > 0 && old <= 0) set_element(presses, at(Position::DpadDown));
        }
    }
}

void Device::press(uint16_t code, Pad& presses, std::array<bool, 3>& system_presses) const {
    if (gamepad) presses.codes[code] = true;
    if (const auto element = element_of(*this, code)) {
        set_element(presses, *element);
        return;
    }
    for (size_t k = 0; k < SYSTEM_KEYS.size(); ++k) {
        if (SYSTEM_KEYS[k] != code) continue;
        // The volume-keys device reports volume only as held.
        if (!(volume_device && k < 2)) system_presses[k] = true;
    }
}

// Reads back every key and axis after the kernel dropped events, so that a
// release lost in the overrun leaves no button stuck down.
void Device::resync(Kernel& kernel) {
    dropped = false;
    std::array<uint8_t, 96> bits{};
    if (kernel.key_state(fd, bits.data(), bits.size()) >= 0) {
        for (size_t code = 0; code < keys.size(); ++code) keys[code] = bit(bits.data(), code);
    }
    for (size_t code = 0; code < abs.size(); ++code) {
        AbsAxis axis;
        if (has_abs[code] && kernel.abs_info(fd, int(code), axis) >= 0) abs[code] = axis;
    }
}

Pad Device::pad(const StickAxes& stick_axes) const {
    Pad pad;
    for (const ButtonCode& button : buttons_of(*this)) {
        if (keys[button.code]) set_element(pad, evdev::position(button.element));
    }
    for (const ButtonCode& button : GAMEPAD_KEYS) {
        if (keys[button.code]) set_element(pad, evdev::position(button.element));
    }
    // Digital triggers stand as the floor of the analog ones.
    const float left_digital = pad.axes[4];
    const float right_digital = pad.axes[5];

    if (has_abs[ABS_HAT0X]) {
        if (abs[ABS_HAT0X].value > 0) pad.buttons[at(Position::DpadRight)] = true;
        if (abs[ABS_HAT0X].value < 0) pad.buttons[at(Position::DpadLeft)] = true;
    }
    if (has_abs[ABS_HAT0Y]) {
        if (abs[ABS_HAT0Y].value > 0) pad.buttons[at(Position::DpadDown)] = true;
        if (abs[ABS_HAT0Y].value < 0) pad.buttons[at(Position::DpadUp)] = true;
    }

    pad.codes = keys;

    std::array<std::optional<AxisSource>, 6> axes;
    if (known) {
        axes = known->axes;
    } else {
        // Some pads report the right stick on Z/RZ and the triggers as brake and gas.
        const bool racing = has_abs[ABS_BRAKE] && has_abs[ABS_GAS] && !has_abs[ABS_RX] && !has_abs[ABS_RY];
        axes = {AxisSource{.code = ABS_X}, AxisSource{.code = ABS_Y},
                AxisSource{.code = racing ? uint8_t(ABS_Z) : uint8_t(ABS_RX)},
                AxisSource{.code = racing ? uint8_t(ABS_RZ) : uint8_t(ABS_RY)},
                AxisSource{.code = racing ? uint8_t(ABS_BRAKE) : uint8_t(ABS_Z)},
                AxisSource{.code = racing ? uint8_t(ABS_GAS) : uint8_t(ABS_RZ)}};
    }
    for (size_t i = 0; i < stick_axes.size(); ++i) {
        if (stick_axes[i]) axes[i] = stick_axes[i];
    }
    for (size_t i = 0; i < 4; ++i) pad.axes[i] = stick_value(*this, axes[i]);
    pad.axes[4] = trigger_value(*this, axes[4], left_digital);
    pad.axes[5] = trigger_value(*this, axes[5], right_digital);
    return pad;
}

Evdev::Evdev(Kernel& calls) : kernel(&calls) {}

Evdev::~Evdev() { close_all(); }

Evdev::Evdev(Evdev&& other) noexcept
    : last_scan(other.last_scan),
      devices(std::exchange(other.devices, {})),
      dir_stamp(other.dir_stamp),
      kernel(other.kernel),
      stick_axes(other.stick_axes) {}

Evdev& Evdev::operator=(Evdev&& other) noexcept {
    if (this != &other) {
        close_all();
        last_scan = other.last_scan;
        devices = std::exchange(other.devices, {});
        dir_stamp = other.dir_stamp;
        kernel = other.kernel;
        stick_axes = other.stick_axes;
    }
    return *this;
}

void Evdev::close_all() {
    for (const Device& device : devices) kernel->close(device.fd);
    devices.clear();
}

Poll Evdev::poll(double now) {
    if (!last_scan || now - *last_scan > SCAN_INTERVAL) scan(now);

    Poll report;
    for (size_t i = 0; i < devices.size();) {
        if (devices[i].read(*kernel, report.presses, report.system.pressed)) {
            ++i;
            continue;
        }
        kernel->close(devices[i].fd);
        devices.erase(devices.begin() + long(i));
        // List the directory again at the next scan, so a re-plugged pad comes back.
        dir_stamp = Stamp{};
    }

    for (const Device& device : devices) {
        for (size_t k = 0; k < SYSTEM_KEYS.size(); ++k) {
            if (!device.keys[SYSTEM_KEYS[k]]) continue;
            if (device.volume_device && k < 2) report.system.volume_held[k] = true;
            else report.system.held[k] = true;
        }
        if (device.gamepad || device.sticks) report.pads.push_back(device.pad(stick_axes));
    }
    return report;
}

bool Evdev::has_gamepad() const {
    return std::any_of(devices.begin(), devices.end(), [](const Device& d) { return d.gamepad; });
}

std::vector<std::string> Evdev::pads() const {
    std::vector<std::string> names;
    for (const Device& device : devices) {
        if (device.gamepad) names.push_back(device.name);
    }
    return names;
}

void Evdev::scan(double now) {
    last_scan = now;
    const std::optional<Stamp> stamp = kernel->dir_time(INPUT_DIR);
    if (stamp && dir_stamp.nanoseconds != Stamp::UNSET && *stamp == dir_stamp) return;
    dir_stamp = stamp.value_or(Stamp{});

    const auto entries = kernel->list(INPUT_DIR);
    if (!entries) return;
    std::vector<std::string> paths;
    for (const std::string& entry : *entries) {
        if (entry.starts_with("event")) paths.push_back(INPUT_DIR + "/" + entry);
    }
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        const bool open = std::any_of(devices.begin(), devices.end(),
                                      [&](const Device& d) { return d.path == path; });
        if (!open) open_device(path);
    }
}

void Evdev::open_device(const std::string& path) {
    const int fd = kernel->open(path);
    if (fd < 0) return;

    std::array<uint8_t, 96> key_bits{};
    if (kernel->event_bits(fd, EV_KEY, key_bits.data(), key_bits.size()) < 0) {
        kernel->close(fd);
        return;
    }
    const auto has_key = [&](size_t code) { return bit(key_bits.data(), code); };
    bool gamepad = false;
    for (size_t code = BTN_SOUTH; code <= BTN_THUMBR; ++code) gamepad = gamepad || has_key(code);
    for (size_t code = BTN_DPAD_UP; code <= BTN_DPAD_RIGHT; ++code) gamepad = gamepad || has_key(code);
    // Some handhelds' kernels send SELECT and START as these and nothing else.
    for (size_t code = BTN_TRIGGER_HAPPY1; code <= BTN_TRIGGER_HAPPY40; ++code) gamepad = gamepad || has_key(code);
    const bool system = has_key(KEY_VOLUMEDOWN) || has_key(KEY_VOLUMEUP) || has_key(KEY_POWER);
    const bool buttonless = std::all_of(key_bits.begin(), key_bits.end(), [](uint8_t b) { return b == 0; });

    std::array<uint8_t, 8> abs_bits{};
    const bool axes_known = kernel->event_bits(fd, EV_ABS, abs_bits.data(), abs_bits.size()) >= 0;
    const auto has_axis = [&](size_t code) { return axes_known && bit(abs_bits.data(), code); };
    // Mainline device trees put the sticks on a device of their own, with no
    // buttons; a tilt sensor has axes and no buttons too, and is no stick.
    std::array<uint8_t, 8> properties{};
    const bool tilt = kernel->properties(fd, properties.data(), properties.size()) >= 0 &&
                      bit(properties.data(), INPUT_PROP_ACCELEROMETER);
    const bool sticks = buttonless && !tilt &&
                        ((has_axis(ABS_X) && has_axis(ABS_Y)) || (has_axis(ABS_RX) && has_axis(ABS_RY)));

    // Keyboards are raylib's, even those that also carry gamepad buttons.
    if (has_key(KEY_A) || (!gamepad && !system && !sticks)) {
        kernel->close(fd);
        return;
    }

    Device device;
    device.path = path;
    device.fd = fd;
    device.gamepad = gamepad;
    device.sticks = sticks;

    std::array<char, 255> name{};
    const int length = kernel->name(fd, name.data(), name.size());
    if (length > 0) {
        const std::string_view reported(name.data(), std::min(size_t(length), name.size()));
        device.name = utf8::lossy(reported.substr(0, reported.find('\0')));
    }

    for (size_t code = 0; code < device.abs.size(); ++code) {
        if (has_axis(code) && kernel->abs_info(fd, int(code), device.abs[code]) >= 0) device.has_abs[code] = true;
    }

    InputId id;
    const bool identified = kernel->id(fd, id) >= 0;
    if (identified) device.id = id;
    if (gamepad) device.known = evdev::known_pad(device.name, identified ? std::optional(id) : std::nullopt);

    std::array<uint8_t, 96> key_state{};
    if (kernel->key_state(fd, key_state.data(), key_state.size()) >= 0) {
        for (size_t code = 0; code < device.keys.size(); ++code) device.keys[code] = bit(key_state.data(), code);
    }

    device.volume_device = is_volume_device(path);
    kernel->log(describe(device));
    devices.push_back(std::move(device));
}

std::string Evdev::describe(const Device& device) {
    char ids[64];
    std::snprintf(ids, sizeof ids, "bus 0x%04x vendor 0x%04x product 0x%04x version 0x%04x",
                  device.id.bus, device.id.vendor, device.id.product, device.id.version);
    std::string line = "input: " + device.path + " \"" + device.name + "\" " + ids + ": ";
    if (device.known) line += "read by its own table (" + std::string(device.known->devices) + ")";
    else if (device.gamepad) line += "read by the standard codes";
    else if (device.sticks) line += "sticks only, read by the standard axes";
    else line += "system keys only";
    return line;
}

bool Evdev::is_volume_device(const std::string& path) const {
    const char* named = std::getenv("TOVREN_VOLUME_KEYS_DEVICE");
    const std::string target = named && *named && utf8::valid(named) ? std::string(named) : VOLUME_KEYS_DEVICE;
    if (path == target) return true;
    const auto resolved = kernel->resolve(target);
    return resolved && *resolved == path;
}

} // namespace tovren
