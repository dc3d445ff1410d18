// Start-up to the first frame of the real program, with nothing added to the
// program: preloaded (LD_PRELOAD) into it, this stands in front of raylib's
// InitWindow and SwapScreenBuffer, writes the monotonic clock when the window
// is ready and when the first frame has been swapped onto the display to the
// file named by FIRSTFRAME_LOG, then ends the process. tools/xvfb_bench.py
// reads the clock just before it starts the program.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long now_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void note(const char* what) {
    const char* path = std::getenv("FIRSTFRAME_LOG");
    if (!path) return;
    if (FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s %lld\n", what, now_ns());
        std::fclose(log);
    }
}

template <typename F> F next(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" void InitWindow(int width, int height, const char* title) {
    next<void (*)(int, int, const char*)>("InitWindow")(width, height, title);
    note("window");
}

extern "C" void SwapScreenBuffer() {
    next<void (*)()>("SwapScreenBuffer")();
    note("frame");
    _exit(0); // the first frame is all that is measured
}
