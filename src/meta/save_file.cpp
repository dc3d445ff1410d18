// The progression file on disk: where it lives, reading it once, and
// replacing it whole so that a crash mid-save never leaves half a file.
// Whatever stands at its path, a start never stalls and a save never
// replaces anything but a file.
#include "meta/meta.hpp"

#include "meta/fields.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real progression file is a few hundred bytes; a larger one is damaged,
// and reading it whole could take all of a handheld's memory.
constexpr size_t MAX_FILE_BYTES = 1 << 20;
// links followed to the file a save replaces, as many as the kernel follows
constexpr int MAX_LINKS = 40;

// The text of a regular file of at most MAX_FILE_BYTES; nothing for anything
// else. Opened without blocking, so a FIFO in the file's place cannot stall
// the start.
std::optional<std::string> read_file(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode)) text.emplace();
    char block[4096];
    while (text) {
        const ssize_t got = read(file, block, sizeof block);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || text->size() + static_cast<size_t>(got) > MAX_FILE_BYTES) text.reset();
        else text->append(block, static_cast<size_t>(got));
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

// The file a save replaces: the path itself or, through symbolic links (a
// player's link to another card, say), the file they lead to, which need not
// exist yet. Nothing when that is anything but a regular file: a save never
// puts a file in the place of a device, a FIFO or a folder.
std::optional<std::filesystem::path> file_behind(std::filesystem::path path) {
    for (int links = 0; links <= MAX_LINKS; ++links) {
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
        if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular) return path;
        if (type != std::filesystem::file_type::symlink) return std::nullopt;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return std::nullopt;
        path = path.parent_path() / target; // an absolute target replaces the whole path
    }
    return std::nullopt;
}

// Writes the text to a temporary file beside the path and renames it over the
// old file, so the old content stays whole until the new one is on disk.
// Whether every step worked.
bool write_over(const std::filesystem::path& path, std::string_view text) {
    // a file the reader would turn away is never written: the old one stays
    if (text.size() > MAX_FILE_BYTES) return false;
    remove_stale_temporaries(path);
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // The new file takes the old one's mode (a player's 0600 stays 0600) and,
    // where this program may give it, its owner; where not, it stays ours.
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        [[maybe_unused]] const int owner_kept = fchown(file, old.st_uid, old.st_gid);
        fchmod(file, old.st_mode & 07777);
    }
    const bool written = write_all(file, text) && fsync(file) == 0;
    if (close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is only durable once the directory is synced; a file
    // system that cannot sync a directory (EINVAL) has the rename in place.
    const std::filesystem::path parent = path.parent_path();
    const int directory = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    const bool synced = fsync(directory) == 0 || errno == EINVAL;
    close(directory);
    return synced;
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

bool meta::replace_file(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // A player who links the file elsewhere keeps the link: the file it leads
    // to is the one replaced, or made.
    const auto file = file_behind(path);
    return file && write_over(*file, text);
}

bool Meta::save(const Meta& record) { return meta::replace_file(meta::save_path(), record.text()); }
