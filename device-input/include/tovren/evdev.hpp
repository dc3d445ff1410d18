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

// Who made a device: EVIOCGID.
struct InputId {
    uint16_t bus = 0;
    uint16_t vendor = 0;
    uint16_t product = 0;
    uint16_t version = 0;
    bool operator==(const InputId&) const = default;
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
    virtual int id(int fd, InputId& id) = 0;                                           // EVIOCGID
    virtual int properties(int fd, uint8_t* bits, size_t bytes) = 0;                   // EVIOCGPROP
    virtual long read(int fd, void* buffer, size_t bytes) = 0; // -1 with errno set on failure, 0 at end of file
    virtual void close(int fd) = 0;
    virtual std::optional<std::string> resolve(const std::string& path) = 0; // realpath: symbolic links followed
    virtual void log(const std::string& line) = 0; // one line on standard error, for the player's log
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

// One button of a pad: the code its kernel sends and the element of POSITIONS it stands for.
struct ButtonCode {
    uint16_t code;
    std::string_view element;
};

// A built-in pad whose kernel numbers its controls its own way: read by what
// is printed on it rather than by the standard codes.
struct KnownPad {
    std::string_view devices;              // the handhelds and firmwares that have it, for the log
    std::string_view name;                 // EVIOCGNAME, exactly
    std::optional<InputId> id;             // EVIOCGID, where known; matched in full
    bool any_version = false;              // the id's version varies between firmwares
    std::vector<ButtonCode> buttons;       // every button the game reads, by code
    std::array<std::optional<AxisSource>, 6> axes; // left x, left y, right x, right y, left trigger, right trigger
};

// One open event device.
struct Device {
    std::string path;               // full path of the event device
    std::string name;               // name from the kernel, valid UTF-8
    int fd = -1;                    // read-only, non-blocking, close-on-exec
    std::bitset<768> keys;          // every key and button code down now
    std::bitset<64> has_abs;        // absolute axes the device has
    std::array<AbsAxis, 64> abs{};  // by axis code; values kept current from events
    InputId id;                     // from EVIOCGID; zero when the kernel does not say
    const KnownPad* known = nullptr; // the pad's own table; none: the standard codes
    bool gamepad = false;           // has gamepad buttons
    bool sticks = false;            // sticks and nothing else (an adc-joystick): merged as a pad, not a gamepad
    bool volume_device = false;     // the dedicated volume-keys device
    bool dropped = false;           // the kernel dropped events: ignore them up to the next report, then re-read the state

    // Drains the pending events; false when the device is gone.
    bool read(Kernel& kernel, Pad& presses, std::array<bool, 3>& system_presses);
    // The gamepad as it stands now; `stick_axes` are the mapping file's, over the device's own.
    Pad pad(const StickAxes& stick_axes = {}) const;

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
    StickAxes stick_axes;            // the mapping file's stick axes, for every device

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
    // What it says of a device: its path, name and ids, and which table reads it.
    static std::string describe(const Device& device);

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

// The handhelds' own pads whose kernels do not use the standard codes.
extern const std::vector<KnownPad> KNOWN_PADS;

// The row of KNOWN_PADS for a device of this name and id, if any.
const KnownPad* known_pad(std::string_view name, std::optional<InputId> id);

} // namespace evdev

} // namespace tovren
