// The Linux evdev backend: finds the handheld's controls and attached
// gamepads under /dev/input, keeps them open without blocking, drains their
// events once per frame and turns each gamepad into a Pad. Keyboards are left
// to raylib.
#pragma once

#include "tovren/lib.hpp"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovren {

// Modification time of a directory.
struct Stamp {
    static constexpr uint32_t UNSET = 0xFFFFFFFF;
    int64_t seconds = 0;          // since the epoch
    uint32_t nanoseconds = UNSET; // all ones: no time known yet
    bool operator==(const Stamp&) const = default;
};

// One absolute axis as the kernel reports it.
struct AbsAxis {
    int32_t value = 0;   // current position, kept up to date from events
    int32_t minimum = 0; // range of the axis
    int32_t maximum = 0;
    int32_t flat = 0;    // rest noise around the centre
};

// Every kernel call of the backend, in one place, so that tests can plug in
// fake devices. The ioctl calls answer as ioctl does: -1 on failure.
struct Kernel {
    virtual ~Kernel() = default;
    virtual std::optional<Stamp> dir_time(const std::string& dir) = 0;                   // stat
    virtual std::optional<std::vector<std::string>> list(const std::string& dir) = 0;    // opendir, readdir
    virtual int open(const std::string& path) = 0; // read-only, non-blocking, close-on-exec; -1 on failure
    virtual int event_bits(int fd, int type, uint8_t* bits, size_t bytes) = 0;         // EVIOCGBIT
    virtual int name(int fd, char* name, size_t bytes) = 0;                            // EVIOCGNAME
    virtual int abs_info(int fd, int code, AbsAxis& axis) = 0;                         // EVIOCGABS
    virtual int key_state(int fd, uint8_t* bits, size_t bytes) = 0;                    // EVIOCGKEY
    virtual long read(int fd, void* buffer, size_t bytes) = 0; // -1 with errno set on failure, 0 at end of file
    virtual void close(int fd) = 0;
    virtual std::optional<std::string> resolve(const std::string& path) = 0; // realpath: symbolic links followed
};

// The real calls.
Kernel& live_kernel();

// System keys, by index: volume up, volume down, power.
constexpr std::array<uint16_t, 3> SYSTEM_KEYS = {115, 114, 116}; // KEY_VOLUMEUP, KEY_VOLUMEDOWN, KEY_POWER

// The system-key report of one poll.
struct SystemKeys {
    std::array<bool, 3> held{};        // down on devices other than the volume-keys device; power on any device
    std::array<bool, 3> pressed{};     // press events of this poll, the volume-keys device's volume keys excluded
    std::array<bool, 3> volume_held{}; // volume up and down held on the volume-keys device; power stays false
};

// One open event device.
struct Device {
    std::string path;               // full path of the event device
    std::string name;               // name from the kernel, valid UTF-8
    int fd = -1;                    // read-only, non-blocking, close-on-exec
    std::bitset<768> keys;          // every key and button code down now
    std::bitset<64> has_abs;        // absolute axes the device has
    std::array<AbsAxis, 64> abs{};  // by axis code; values kept current from events
    bool gamepad = false;           // has gamepad buttons
    bool volume_device = false;     // the dedicated volume-keys device
    bool dropped = false;           // the kernel dropped events: ignore them up to the next report, then re-read the state

    // Drains the pending events; false when the device is gone.
    bool read(Kernel& kernel, Pad& presses, std::array<bool, 3>& system_presses);
    // The gamepad as it stands now.
    Pad pad() const;

  private:
    void take(Kernel& kernel, uint16_t type, uint16_t code, int32_t value,
              Pad& presses, std::array<bool, 3>& system_presses);
    void press(uint16_t code, Pad& presses, std::array<bool, 3>& system_presses) const;
    void resync(Kernel& kernel);
};

// What one poll found.
struct Poll {
    std::vector<Pad> pads;  // every open gamepad, in opening order
    Pad presses;            // every button whose press arrived during this poll
    SystemKeys system;      // the system keys
};

// The backend state.
struct Evdev {
    std::optional<double> last_scan; // s, clock of Input::read; none before the first scan
    std::vector<Device> devices;     // open devices, in opening order
    Stamp dir_stamp;                 // modification time of /dev/input at the last listing
    Kernel* kernel = nullptr;        // the calls; outlives the backend

    explicit Evdev(Kernel& calls = live_kernel());
    ~Evdev();
    Evdev(Evdev&& other) noexcept;
    Evdev& operator=(Evdev&& other) noexcept;
    Evdev(const Evdev&) = delete;
    Evdev& operator=(const Evdev&) = delete;

    // Rescans when due, drains every device and reports.
    Poll poll(double now);
    // Some open device is a gamepad.
    bool has_gamepad() const;
    // Names of the open gamepads.
    std::vector<std::string> pads() const;

  private:
    void scan(double now);
    void open_device(const std::string& path);
    bool is_volume_device(const std::string& path) const;
    void close_all();
};

namespace evdev {

// Gamepad element of a name of POSITIONS; any other name is a broken button
// table and stops the program.
uint8_t position(std::string_view element);

} // namespace evdev

} // namespace tovren
