// A kernel of fake event devices for the evdev backend: devices are plugged
// and pulled out, fed events, made to fail, and each one keeps the state that
// EVIOCGKEY and EVIOCGABS report, as the real kernel does.
#pragma once

#include "tovren/evdev.hpp"

#include <linux/input.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <set>

namespace fake {

// What the kernel does when a device's queue is empty or the device is gone.
enum class Ending : uint8_t { Again, NoDevice, EndOfFile };

struct Device {
    std::string name;                          // reported by EVIOCGNAME
    std::optional<tovren::InputId> id;         // reported by EVIOCGID; none: the call fails
    std::set<uint8_t> properties;              // INPUT_PROP_* bits reported by EVIOCGPROP
    std::set<uint16_t> capabilities;           // EV_KEY codes the device has
    std::map<uint16_t, tovren::AbsAxis> axes;  // absolute axes and their state
    std::set<uint16_t> down;                   // keys down in the kernel's state
    std::deque<input_event> queue;             // events not read yet
    size_t capacity = 256;                     // queue length before the kernel drops events
    Ending ending = Ending::Again;             // answer of a read with nothing queued
    bool fails_open = false;                   // open is refused (permissions)
    bool fails_capabilities = false;           // EVIOCGBIT for EV_KEY fails
    size_t torn_bytes = 0;                     // extra bytes of a half event after the next read's events
};

struct Kernel final : tovren::Kernel {
    std::map<std::string, Device> files;       // by path under /dev/input
    std::map<std::string, std::string> links;  // symbolic links: path -> target
    tovren::Stamp mtime{.seconds = 100, .nanoseconds = 0}; // of /dev/input
    bool dir_missing = false;
    std::map<int, std::string> open_fds;       // descriptor -> path
    std::map<int, Ending> gone_fds;            // descriptors whose device was pulled out, and how reads end
    int next_fd = 3;
    int listings = 0;                          // directory listings so far
    int reads = 0;                             // read calls so far
    std::vector<std::string> logged;           // lines written to standard error

    void touch() { ++mtime.nanoseconds; }

    void plug(const std::string& path, Device device) {
        files[path] = std::move(device);
        touch();
    }

    void unplug(const std::string& path, Ending ending = Ending::NoDevice) {
        for (auto& [fd, open_path] : open_fds) {
            if (open_path == path) gone_fds[fd] = ending;
        }
        files.erase(path);
        touch();
    }

    // One event as the device sends it; the kernel's state follows at once.
    void send(const std::string& path, uint16_t type, uint16_t code, int32_t value) {
        Device& device = files.at(path);
        if (type == EV_KEY) {
            if (value) device.down.insert(code);
            else device.down.erase(code);
        }
        if (type == EV_ABS) device.axes[code].value = value;
        input_event event{};
        event.type = type;
        event.code = code;
        event.value = value;
        // A full queue is thrown away but for a SYN_DROPPED and the newest event.
        if (device.queue.size() + 1 >= device.capacity) {
            device.queue.clear();
            input_event dropped{};
            dropped.type = EV_SYN;
            dropped.code = SYN_DROPPED;
            device.queue.push_back(dropped);
        }
        device.queue.push_back(event);
    }

    void key(const std::string& path, uint16_t code, int32_t value) {
        send(path, EV_KEY, code, value);
        send(path, EV_SYN, SYN_REPORT, 0);
    }

    void axis(const std::string& path, uint16_t code, int32_t value) {
        send(path, EV_ABS, code, value);
        send(path, EV_SYN, SYN_REPORT, 0);
    }

    std::optional<tovren::Stamp> dir_time(const std::string&) override {
        if (dir_missing) return std::nullopt;
        return mtime;
    }

    std::optional<std::vector<std::string>> list(const std::string& dir) override {
        ++listings;
        if (dir_missing) return std::nullopt;
        std::vector<std::string> names = {".", ".."};
        for (const auto& [path, device] : files) names.push_back(path.substr(dir.size() + 1));
        for (const auto& [path, target] : links) names.push_back(path.substr(dir.size() + 1));
        return names;
    }

    Device* device_of(int fd) {
        if (gone_fds.count(fd) || !open_fds.count(fd)) return nullptr;
        auto found = files.find(open_fds.at(fd));
        return found == files.end() ? nullptr : &found->second;
    }

    int open(const std::string& path) override {
        auto found = files.find(path);
        if (found == files.end() || found->second.fails_open) return -1;
        open_fds[next_fd] = path;
        return next_fd++;
    }

    int event_bits(int fd, int type, uint8_t* bits, size_t bytes) override {
        Device* device = device_of(fd);
        if (!device) return -1;
        std::memset(bits, 0, bytes);
        if (type == EV_KEY) {
            if (device->fails_capabilities) return -1;
            for (uint16_t code : device->capabilities) {
                if (code / 8 < bytes) bits[code / 8] |= uint8_t(1 << (code % 8));
            }
        } else if (type == EV_ABS) {
            for (const auto& [code, axis] : device->axes) {
                if (code / 8 < bytes) bits[code / 8] |= uint8_t(1 << (code % 8));
            }
        }
        return int(bytes);
    }

    int name(int fd, char* name, size_t bytes) override {
        Device* device = device_of(fd);
        if (!device) return -1;
        const size_t length = std::min(device->name.size() + 1, bytes);
        std::memcpy(name, device->name.c_str(), length);
        return int(length);
    }

    int abs_info(int fd, int code, tovren::AbsAxis& axis) override {
        Device* device = device_of(fd);
        if (!device || !device->axes.count(uint16_t(code))) return -1;
        axis = device->axes.at(uint16_t(code));
        return 0;
    }

    int key_state(int fd, uint8_t* bits, size_t bytes) override {
        Device* device = device_of(fd);
        if (!device) return -1;
        std::memset(bits, 0, bytes);
        for (uint16_t code : device->down) {
            if (code / 8 < bytes) bits[code / 8] |= uint8_t(1 << (code % 8));
        }
        return int(bytes);
    }

    int id(int fd, tovren::InputId& id) override {
        Device* device = device_of(fd);
        if (!device || !device->id) return -1;
        id = *device->id;
        return 0;
    }

    int properties(int fd, uint8_t* bits, size_t bytes) override {
        Device* device = device_of(fd);
        if (!device) return -1;
        std::memset(bits, 0, bytes);
        for (uint8_t property : device->properties) {
            if (property / 8 < bytes) bits[property / 8] |= uint8_t(1 << (property % 8));
        }
        return int(bytes);
    }

    long read(int fd, void* buffer, size_t bytes) override {
        ++reads;
        if (gone_fds.count(fd)) {
            if (gone_fds.at(fd) == Ending::EndOfFile) return 0;
            errno = ENODEV;
            return -1;
        }
        Device* device = device_of(fd);
        if (!device) {
            errno = EBADF;
            return -1;
        }
        if (device->queue.empty()) {
            switch (device->ending) {
            case Ending::Again: errno = EAGAIN; return -1;
            case Ending::NoDevice: errno = ENODEV; return -1;
            case Ending::EndOfFile: return 0;
            }
        }
        const size_t room = bytes / sizeof(input_event);
        size_t count = 0;
        auto* events = static_cast<input_event*>(buffer);
        while (count < room && !device->queue.empty()) {
            events[count++] = device->queue.front();
            device->queue.pop_front();
        }
        size_t got = count * sizeof(input_event);
        if (device->torn_bytes && got + device->torn_bytes <= bytes) {
            std::memset(static_cast<char*>(buffer) + got, 0x7f, device->torn_bytes);
            got += device->torn_bytes;
            device->torn_bytes = 0;
        }
        return long(got);
    }

    void close(int fd) override {
        open_fds.erase(fd);
        gone_fds.erase(fd);
    }

    std::optional<std::string> resolve(const std::string& path) override {
        std::string at = path;
        for (int hops = 0; hops < 8 && links.count(at); ++hops) at = links.at(at);
        if (!files.count(at)) return std::nullopt;
        return at;
    }

    void log(const std::string& line) override { logged.push_back(line); }
};

} // namespace fake
