// A fixture that points TOVREN_SAVE_DIR at a fresh scratch directory for one
// test and puts the variable back afterwards, so no test ever reads or
// writes a player's own progression file.
#pragma once

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "cv-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        if (const char* old = std::getenv("TOVREN_SAVE_DIR")) old_dir = old;
        use_dir(dir.string());
    }
    void TearDown() override {
        if (old_dir) setenv("TOVREN_SAVE_DIR", old_dir->c_str(), 1);
        else unsetenv("TOVREN_SAVE_DIR");
        std::filesystem::remove_all(dir);
    }
    static void use_dir(const std::string& path) { setenv("TOVREN_SAVE_DIR", path.c_str(), 1); }

    std::filesystem::path dir;          // removed with everything in it after the test
    std::optional<std::string> old_dir; // TOVREN_SAVE_DIR before the test
};

// Counts the times the progression file is put in place: every save creates
// a scratch file and renames it over the record. Watching the creations too
// keeps two saves in a row from folding into one identical event.
class SaveCount {
public:
    explicit SaveCount(const std::filesystem::path& dir) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~SaveCount() { close(fd_); }
    int saves() {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && std::string(event->name) == "cindervault.txt")
                    count++;
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    int fd_;
};
