// The speaker through raylib's audio: one Sound per effect and an alias for
// each further voice, so repeats overlap instead of restarting one another.
// The effects are synthesized and handed to raylib on a thread of their own
// while the title comes up: on a handheld that is a tenth of a second the
// first frame need not wait for. The first effect played waits for them.
#include "audio/speaker.hpp"

#include "audio/effects.hpp"
#include "audio/synth.hpp"

#include <raylib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace audio {

namespace {

// An effect's voices: the first owns the samples, the rest are aliases of it.
std::array<std::vector<Sound>, SFX_COUNT> voices;
// Fills voices; joined before they are first touched.
std::thread loader;
// The device opened and answered in time: only then is raylib's audio used.
bool speaking = false;

// A sound server that takes the connection and never answers would hold
// InitAudioDevice for good, and the start with it. The device is opened on a
// thread of its own; one that has not answered within this time is left
// behind, and the game plays on silent, as with no device at all.
constexpr auto DEVICE_PATIENCE = std::chrono::seconds(1);

void load_effects() {
    for (const Effect& row : EFFECTS) {
        std::vector<int16_t> samples = synthesize(row.patch);
        const Wave wave{.frameCount = static_cast<unsigned int>(samples.size()),
                        .sampleRate = SAMPLE_RATE,
                        .sampleSize = 16,
                        .channels = 1,
                        .data = samples.data()};
        std::vector<Sound>& own = voices[static_cast<std::size_t>(row.sfx)];
        own.push_back(LoadSoundFromWave(wave)); // copies the samples into the mixer's format
        for (uint8_t i = 1; i < row.patch.voices; i++) own.push_back(LoadSoundAlias(own.front()));
    }
}

// The effects are all loaded once this returns.
void await_effects() {
    if (loader.joinable()) loader.join();
}

// On a machine with no sound card ALSA writes some thirty lines of complaints
// to stderr while the device is looked for. raylib's one-line warning goes to
// stdout and says all that matters, so stderr is shut for the look alone.
// Whether the device opened within DEVICE_PATIENCE. The wait is a few
// milliseconds' naps rather than a timed wait on a condition, which would ask
// for a newer C library (GLIBC_2.30) than the oldest firmwares carry.
bool open_device_quietly() {
    constexpr auto NAP = std::chrono::milliseconds(2);
    const auto opened = std::make_shared<std::atomic<bool>>(false); // shared with an opener that may outlive the wait
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool muted = kept >= 0 && sink >= 0 && dup2(sink, STDERR_FILENO) >= 0;
    std::thread opener([opened] {
        InitAudioDevice();
        *opened = true;
    });
    for (auto waited = std::chrono::milliseconds(0); !*opened && waited < DEVICE_PATIENCE; waited += NAP)
        std::this_thread::sleep_for(NAP);
    const bool answered = *opened;
    if (answered) opener.join();
    else opener.detach(); // never joined, never closed: the server may keep it forever
    std::fflush(stderr);
    if (muted) dup2(kept, STDERR_FILENO);
    if (sink >= 0) close(sink);
    if (kept >= 0) close(kept);
    if (!answered) std::fputs("cindervault: the sound device did not answer; playing silent\n", stderr);
    return answered;
}

} // namespace

void open_speaker() {
    speaking = open_device_quietly() && IsAudioDeviceReady(); // raylib has said why not in its log
    if (speaking) loader = std::thread(load_effects);
}

void set_volume(uint64_t setting) {
    if (speaking) SetMasterVolume(master_volume(setting));
}

void play(const std::vector<Sfx>& sounds) {
    if (sounds.empty()) return;
    await_effects();
    std::array<bool, SFX_COUNT> started{};
    for (const Sfx sfx : sounds) {
        const auto index = static_cast<std::size_t>(sfx);
        // ten pellets landing in one frame are one knock, not ten stacked into a clip
        if (started[index]) continue;
        started[index] = true;
        // with every voice busy the new one is dropped: cutting one short would click
        for (const Sound& voice : voices[index]) {
            if (!IsSoundPlaying(voice)) {
                PlaySound(voice);
                break;
            }
        }
    }
}

void close_speaker() {
    await_effects();
    for (std::vector<Sound>& own : voices) {
        for (std::size_t i = own.size(); i-- > 1;) UnloadSoundAlias(own[i]);
        if (!own.empty()) UnloadSound(own.front());
        own.clear();
    }
    if (speaking) CloseAudioDevice();
    speaking = false;
}

} // namespace audio
