// A fixture that points TOVREN_SAVE_DIR at a fresh scratch directory for one
// test and puts the variable back afterwards, so no test ever reads or
// writes a player's own progression file.
#pragma once

#include <gtest/gtest.h>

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
