// The real kernel calls behind the evdev backend's seam.
#include "tovren/evdev.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tovren {
namespace {

// A path with a NUL byte cannot be handed to the kernel.
bool passable(const std::string& path) { return path.find('\0') == std::string::npos; }

// Holds no state of its own: descriptors belong to the caller, and failure comes back as an empty
// optional or a negative number. Methods taking a path check passable first, because c_str() would
// end at an embedded NUL and name a different file.
struct LiveKernel final : Kernel {
    std::optional<Stamp> dir_time(const std::string& dir) override {
        struct stat info{};
        if (!passable(dir) || ::stat(dir.c_str(), &info) != 0) return std::nullopt;
        // A directory's modification time moves when entries are added, removed or renamed.
        // Nanoseconds stay below 1000000000, so they fit 32 bits.
        return Stamp{.seconds = info.st_mtim.tv_sec, .nanoseconds = uint32_t(info.st_mtim.tv_nsec)};
    }

    std::optional<std::vector<std::string>> list(const std::string& dir) override {
        if (!passable(dir)) return std::nullopt;
        std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.c_str()), ::closedir);
        if (!listing) return std::nullopt;
        // Names come in no set order, with "." and ".." among them; a readdir error ends the list
        // just as its end does.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(listing.get())) names.emplace_back(entry->d_name);
        return names;
    }

    int open(const std::string& path) override {
        if (!passable(path)) return -1;
        // With O_NONBLOCK, a read on an empty event queue returns -1 with EAGAIN instead of
        // stalling the caller.
        return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }

    int event_bits(int fd, int type, uint8_t* bits, size_t bytes) override {
        return ::ioctl(fd, EVIOCGBIT(type, bytes), bits);
    }

    int name(int fd, char* name, size_t bytes) override { return ::ioctl(fd, EVIOCGNAME(bytes), name); }

    int abs_info(int fd, int code, AbsAxis& axis) override {
        input_absinfo info{};
        const int result = ::ioctl(fd, EVIOCGABS(code), &info);
        // On failure the caller's axis keeps its earlier values.
        if (result >= 0) {
            axis = {.value = info.value, .minimum = info.minimum, .maximum = info.maximum, .flat = info.flat};
        }
        return result;
    }

    int key_state(int fd, uint8_t* bits, size_t bytes) override { return ::ioctl(fd, EVIOCGKEY(bytes), bits); }

    int id(int fd, InputId& id) override {
        input_id info{};
        const int result = ::ioctl(fd, EVIOCGID, &info);
        if (result >= 0) id = {.bus = info.bustype, .vendor = info.vendor, .product = info.product, .version = info.version};
        return result;
    }

    int properties(int fd, uint8_t* bits, size_t bytes) override { return ::ioctl(fd, EVIOCGPROP(bytes), bits); }

    long read(int fd, void* buffer, size_t bytes) override { return ::read(fd, buffer, bytes); }

    void close(int fd) override { ::close(fd); }

    std::optional<std::string> resolve(const std::string& path) override {
        if (!passable(path)) return std::nullopt;
        // Given a null buffer, realpath allocates the result with malloc, so free must release it
        // after the copy below.
        std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
        if (!real) return std::nullopt;
        return std::string(real.get());
    }

    void log(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }
};

} // namespace

// One shared instance, built on the first call and valid until the program exits.
Kernel& live_kernel() {
    static LiveKernel kernel;
    return kernel;
}

} // namespace tovren
