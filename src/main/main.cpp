// Cindervault: start-up, the frame loop and the capture hook. The only file
// that owns the window.
#include "audio/speaker.hpp"
#include "game/game.hpp"
#include "input/controls.hpp"
#include "meta/fields.hpp"
#include "render/draw.hpp"
#include "render/screen.hpp"
#include "view.hpp"

#include <raylib.h>
#include <rlgl.h>

#include "tovren/raylib.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// a stall never moves the simulation more than this at once
constexpr float MAX_FRAME_TIME = 0.05f;
// a capture steps by whole frames at 60 fps, so a scene always gives the same picture
constexpr float CAPTURE_FRAME_TIME = 1.0f / 60;

// An environment variable as text; unset, or not valid UTF-8, is absent.
std::optional<std::string> env_text(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !meta::is_utf8(value)) return std::nullopt;
    return std::string(value);
}

// Opens the window over the whole display. GLFW takes 0 x 0 for the size of
// the display; SDL2, which draws on the handheld, makes a window of 0 x 0, so
// there the window asks for the display's current mode and covers it at that
// mode: never one of its own choosing, so a television on HDMI keeps its own.
bool open_window(unsigned int flags) {
    SetConfigFlags(flags);
    InitWindow(0, 0, "Cindervault");
    if (!IsWindowReady()) return false;
#if CV_PLATFORM_SDL
    const int monitor = GetCurrentMonitor();
    const int width = GetMonitorWidth(monitor);
    const int height = GetMonitorHeight(monitor);
    SetWindowSize(width, height);
    ToggleBorderlessWindowed(); // full screen at the desktop's mode
    // the new size reaches the drawing with the window's events: a moment at most
    for (int wait = 0; wait < 100 && (GetRenderWidth() != width || GetRenderHeight() != height); wait++) {
        WaitTime(0.01);
        PollInputEvents();
    }
#endif
    gfx::load();
    return true;
}

// A launcher may start the game with standard input, output or error closed.
// The next file or connection opened would then take that number, and
// raylib's log, written to standard output, would go into it: into the X
// connection, say, which then never answers. /dev/null holds the place: a new
// descriptor takes the lowest free number, the one found closed.
void hold_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDWR);
}

} // namespace

int main(int argc, char** argv) {
    hold_standard_descriptors();
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("cindervault %s\n", CV_VERSION); // set by the build
        return 0;
    }

    // the first lines of the player's log: which build, and where it keeps the progress
    std::fprintf(stderr, "cindervault %s: progression file %s\n", CV_VERSION, meta::save_path().c_str());

    const std::optional<std::string> capture_path = env_text("CV_CAPTURE");
    const std::optional<std::string> scene_name = env_text("CV_SCENE");
    const bool autopilot = env_text("CV_REPLAY") == "1";

    SetTraceLogLevel(LOG_INFO);
    if (!open_window(capture_path ? FLAG_VSYNC_HINT | FLAG_WINDOW_HIDDEN : FLAG_VSYNC_HINT)) {
        std::fputs("cindervault: the display could not be opened\n", stderr);
        return 1;
    }
    SetExitKey(0); // Escape is an ordinary key of the mapping
    int target_fps = 60;
    SetTargetFPS(target_fps);
    audio::open_speaker(); // without a sound device the game plays on silently

    Game game = Game::with_meta(BASE_SEED, Meta::load(), true);
    if (scene_name) {
        game.capture_scene(*scene_name);
    } else if (autopilot) {
        game.start_run();
    }

    // the built-in mapping has A on east and B on south; some players want them the other way
    const bool swap_ab = env_text("TOVREN_SWAP_AB") == "1";
    tovren::InputConfig mapping = tovren::InputConfig::load_mapping();
    if (swap_ab && !mapping.from_file) mapping.swap_south_east();
    Controls controls{tovren::Input(std::move(mapping), &tovren::raylib::LIVE)};

    uint32_t frame_count = 0;
    while (!WindowShouldClose()) {
        const int fps = game.target_fps();
        if (fps != target_fps) {
            SetTargetFPS(fps);
            target_fps = fps;
        }
        const float dt = capture_path ? CAPTURE_FRAME_TIME : std::min(GetFrameTime(), MAX_FRAME_TIME);
        const double now = GetTime();

        ControlFrame frame = controls.step(now, dt);
        if (autopilot) frame = game.autopilot();
        game.update(frame, dt);

        // this frame's sounds, at the volume the menu holds now
        audio::set_volume(game.settings[data::setting::VOLUME]);
        audio::play(game.sounds);

        // the logical screen scaled uniformly and centred, bars on the spare sides
        BeginDrawing();
        view::begin(game);
        render::draw(game);
        view::end();
        frame_count++;

        if (capture_path && frame_count >= 3) {
            rlDrawRenderBatchActive();
            Image image = LoadImageFromScreen();
            // the path came from the environment, so it holds no NUL and raylib can take it whole
            ExportImage(image, capture_path->c_str());
            UnloadImage(image);
            EndDrawing();
            if (frame_count >= 4) break;
        } else {
            EndDrawing();
        }
    }

    // a save still on its way to the card is finished before the program ends
    game.finish_saves();
    audio::close_speaker();
    CloseWindow();
    return 0;
}
