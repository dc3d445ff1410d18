// `cv_sounds DIR` synthesizes every effect exactly as the game does at
// start-up and writes each to DIR/NAME.wav (16-bit mono PCM), so the sounds
// can be heard and measured (sox --i, sox FILE -n stat) without the game.
#include "audio/effects.hpp"
#include "audio/synth.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void put_u16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put_u32(std::ofstream& out, uint32_t v) {
    put_u16(out, static_cast<uint16_t>(v & 0xffff));
    put_u16(out, static_cast<uint16_t>(v >> 16));
}

// The canonical 44-byte RIFF header, then the samples little-endian.
bool write_wav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put_u32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);                            // fmt chunk size
    put_u16(out, 1);                             // PCM
    put_u16(out, 1);                             // mono
    put_u32(out, audio::SAMPLE_RATE);
    put_u32(out, audio::SAMPLE_RATE * 2);        // bytes a second
    put_u16(out, 2);                             // bytes a frame
    put_u16(out, 16);                            // bits a sample
    out.write("data", 4);
    put_u32(out, data_bytes);
    for (const int16_t s : samples) put_u16(out, static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: cv_sounds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const audio::Effect& row : audio::EFFECTS) {
        const std::vector<int16_t> samples = audio::synthesize(row.patch);
        const std::filesystem::path path = dir / (std::string(row.name) + ".wav");
        if (!write_wav(path, samples)) {
            std::fprintf(stderr, "cv_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-14s %5.3f s  %s\n", std::string(row.name).c_str(),
                    static_cast<double>(samples.size()) / audio::SAMPLE_RATE, path.c_str());
    }
    return 0;
}
