// The progression file on disk: where it lives, reading it once, and
// replacing it whole so that a crash mid-save never leaves half a file.
#include "meta/meta.hpp"

#include "meta/fields.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t got = read(file, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(file);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(block, static_cast<size_t>(got));
    }
    close(file);
    return text;
}

bool write_all(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = write(file, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        text.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// A save cut off by a kill or a flat battery leaves its temporary behind.
// Those of programs that are gone are cleared; a running one may still be
// writing its own.
void remove_stale_temporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(parent, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const char* digits = name.c_str() + prefix.size();
        const char* end = name.c_str() + name.size();
        pid_t pid = 0;
        const auto [stop, failure] = std::from_chars(digits, end, pid);
        if (failure != std::errc{} || stop != end || pid <= 0 || pid == getpid()) continue;
        if (kill(pid, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
    }
}

// Writes the text to a temporary file beside the path and renames it over the
// old file, so the old content stays whole until the new one is on disk.
void replace_file(const std::filesystem::path& path, std::string_view text) {
    remove_stale_temporaries(path);
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return;
    const bool written = write_all(file, text) && fsync(file) == 0;
    if (close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return;
    }
    // The rename itself is only durable once the directory is synced.
    const std::filesystem::path parent = path.parent_path();
    const int directory = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
}

} // namespace

namespace meta {

std::filesystem::path save_path() {
    const char* directory = std::getenv("TOVREN_SAVE_DIR");
    if (directory && *directory && is_utf8(directory)) return std::filesystem::path(directory) / "cindervault.txt";
    return "cindervault-save.txt";
}

} // namespace meta

Meta Meta::load() {
    const auto text = read_file(meta::save_path());
    return text ? parse(*text) : Meta{};
}

void Meta::save(const Meta& record) {
    std::filesystem::path path = meta::save_path();
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // A player who links the file elsewhere keeps the link: the file it points
    // at is the one replaced.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        auto target = std::filesystem::canonical(path, error);
        if (!error) path = std::move(target);
    }
    replace_file(path, record.text());
}
