// The progression file's writer: a thread of its own, so that no frame waits
// for the card. The game hands it snapshots of the file's text, numbered in
// the order they were taken; it writes the newest with the atomic replace of
// Meta::save, and when several pile up while a write is under way, only the
// last of them is written. A snapshot is never written after a newer one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace meta {

// What became of the newest snapshot written.
struct Outcome {
    uint64_t number = 0; // the snapshot's number; those before it are settled by it
    bool saved = false;  // every step of the write worked
};

class Saver {
public:
    Saver();
    ~Saver(); // finishes what is pending
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Hands over the text to write at the path; its snapshot's number.
    uint64_t save(std::filesystem::path path, std::string text);
    // The outcome of the newest write since the last call, if one has ended.
    std::optional<Outcome> outcome();
    // Waits until every snapshot handed over is written or superseded; the
    // newest outcome, which outcome() then no longer reports.
    std::optional<Outcome> finish();

private:
    void write_pending();

    std::mutex lock;
    std::condition_variable changed;
    std::optional<std::filesystem::path> path; // the newest snapshot not yet written, and its text
    std::string text;
    uint64_t taken = 0;                // snapshots handed over
    uint64_t writing = 0;              // the snapshot being written, 0 when idle
    std::optional<Outcome> ended;      // the newest outcome not yet taken
    bool stopping = false;
    std::thread writer; // last, so that it starts once the rest is ready
};

// The process's writer, started on first use.
Saver& saver();

} // namespace meta
