// The progression file's writer: the game never waits for the card, the
// newest snapshot wins, none is written after a newer one, and a failure
// still reaches the game. fsync is this program's own below, so the tests
// see which thread syncs, what it syncs, and can hold the card busy.
#include "game/game.hpp"
#include "meta/saver.hpp"

#include "support/controls.hpp"
#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Sync {
    pid_t thread;     // who called it
    std::string file; // what the descriptor held then
};

std::mutex syncs_lock;
std::vector<Sync> syncs;
std::atomic<bool> card_busy = false; // a sync waits while it is set

// The text of the file behind a descriptor (opened for writing only), read
// through its name; nothing for a folder.
std::string contents(int fd) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (error || !std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Sync> taken_syncs() {
    std::lock_guard<std::mutex> held(syncs_lock);
    return std::exchange(syncs, {});
}

} // namespace

// Every fsync of this program, the writer's included, comes here.
extern "C" int fsync(int fd) {
    {
        std::lock_guard<std::mutex> held(syncs_lock);
        syncs.push_back({static_cast<pid_t>(syscall(SYS_gettid)), contents(fd)});
    }
    while (card_busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

using SaveWriter = SaveDirTest;

std::string read_text(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(SaveWriter, TheGameNeverSyncsOnItsOwnThread) {
    taken_syncs();
    Meta meta;
    meta.owned = {0, 4};
    meta.coins = 25;
    Game game = Game::with_meta(BASE_SEED, meta, true);
    game.title_row = TitleRow::SaveAndQuit;
    game.update(press(&ControlFrame::a), 0.016f); // the title's save
    game.start_run();                              // the first room saves the run
    game.autosave_timer = 0.01f;
    game.update(NOTHING, 0.016f);                  // the autosave
    game.finish_saves();
    const std::vector<Sync> seen = taken_syncs();
    ASSERT_FALSE(seen.empty());
    const pid_t main_thread = static_cast<pid_t>(syscall(SYS_gettid));
    for (const Sync& sync : seen) EXPECT_NE(sync.thread, main_thread);
    EXPECT_EQ(game.notice, "进度已保存");
    EXPECT_EQ(Meta::load(), game.meta);
}

// Snapshots handed over while the card is busy pile up: the newest is the
// next written, the ones between never are, and the file ends as the last.
TEST_F(SaveWriter, TheNewestSnapshotWinsAndNoneIsWrittenOutOfOrder) {
    const std::filesystem::path path = dir / "cindervault.txt";
    meta::Saver writer;
    taken_syncs();
    card_busy = true;
    writer.save(path, "coins=1\n");
    while (taken_syncs().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the first is being written
    for (int coins = 2; coins <= 9; ++coins) writer.save(path, "coins=" + std::to_string(coins) + "\n");
    const uint64_t last = writer.save(path, "coins=10\n");
    card_busy = false;
    const auto outcome = writer.finish();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->number, last);
    EXPECT_TRUE(outcome->saved);
    EXPECT_EQ(read_text(path), "coins=10\n");
    // after the first, one more file was synced: the last snapshot (and its folder)
    std::vector<std::string> files;
    for (const Sync& sync : taken_syncs())
        if (!sync.file.empty()) files.push_back(sync.file);
    EXPECT_EQ(files, std::vector<std::string>{"coins=10\n"});
    EXPECT_FALSE(writer.outcome()) << "finish took the outcome";
}

TEST_F(SaveWriter, AFailureIsReportedAndAWriterGoneStillFinishes) {
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    {
        meta::Saver writer;
        writer.save(dir / "blocker" / "cindervault.txt", "coins=1\n");
        const auto failed = writer.finish();
        ASSERT_TRUE(failed);
        EXPECT_FALSE(failed->saved);
        // handed over and left: the writer ends only once it is on the card
        writer.save(dir / "cindervault.txt", "coins=2\n");
    }
    EXPECT_EQ(read_text(dir / "cindervault.txt"), "coins=2\n");
}

} // namespace
