/*
 * Passes file texts to one background thread through a single slot under a lock. save() overwrites
 * a text still waiting there; the thread empties the slot, writes unlocked and leaves a result
 * that outcome() or finish() takes once.
 */
#include "meta/saver.hpp"

#include "meta/meta.hpp"

#include <utility>

namespace meta {

Saver::Saver() : writer([this] { write_pending(); }) {}

Saver::~Saver() {
    {
        std::lock_guard<std::mutex> held(lock);
        stopping = true;
    }
    changed.notify_all();
    // Joined outside the lock, which the writer needs to see the stop.
    writer.join();
}

uint64_t Saver::save(std::filesystem::path to, std::string snapshot) {
    uint64_t number = 0;
    {
        std::lock_guard<std::mutex> held(lock);
        path = std::move(to);
        text = std::move(snapshot);
        number = ++taken;
    }
    changed.notify_all();
    return number;
}

std::optional<Outcome> Saver::outcome() {
    std::lock_guard<std::mutex> held(lock);
    return std::exchange(ended, std::nullopt);
}

std::optional<Outcome> Saver::finish() {
    std::unique_lock<std::mutex> held(lock);
    // An empty slot is not enough: path is already cleared while its text is being written.
    changed.wait(held, [this] { return !path && writing == 0; });
    return std::exchange(ended, std::nullopt);
}

// The writer's loop: the newest snapshot, out of the lock, then the next. A
// stop still writes what was handed over first.
void Saver::write_pending() {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [this] { return path || stopping; });
        if (!path) return;
        const std::filesystem::path to = *std::exchange(path, std::nullopt);
        const std::string snapshot = std::move(text);
        // The slot holds the latest text, so if 3 and 4 arrive during write 2, this becomes 4 and
        // 3 is skipped.
        writing = taken;
        held.unlock();
        const bool saved = replace_file(to, snapshot);
        held.lock();
        ended = Outcome{.number = writing, .saved = saved};
        writing = 0;
        changed.notify_all();
    }
}

Saver& saver() {
    static Saver writer;
    return writer;
}

} // namespace meta
