// A slow card, preloaded (LD_PRELOAD) into a program: every fsync and
// fdatasync takes SLOWSYNC_MS milliseconds (default 100) before it syncs, as
// an SD card often does. tools/xvfb_bench.py plays the autopilot on it to
// show that no frame waits for a save.
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void wait_for_the_card() {
    const char* ms = std::getenv("SLOWSYNC_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 100));
}

template <typename F> F next(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" int fsync(int fd) {
    wait_for_the_card();
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int fdatasync(int fd) {
    wait_for_the_card();
    return next<int (*)(int)>("fdatasync")(fd);
}
