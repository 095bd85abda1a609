/*
 * Reads whole files, replaces files by way of a temporary sibling, and finds or checks names for
 * files. In a replacement, WriteAll pushes the bytes out, Fail turns errno into an exception, and
 * RemoveLeftoverPartials runs last, once the new content is in place. The order of write, fsync,
 * close and rename matters: renaming before the flush could leave a cut-off file under the real
 * name after a power loss. Nothing is kept between calls.
 */
#include "Core/File.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace Core {
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on out, not on in, so it yields an empty string rather than
    // none.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

void WriteAll(int fd, std::string_view data, const fs::path& path) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
        // other 6.
        data.remove_prefix(static_cast<size_t>(written));
    }
}

// "." + name + "." + digits + ".part", as WriteFileAtomic names its partial files.
bool IsPartialOf(const std::string& candidate, const std::string& name) {
    const std::string prefix = "." + name + ".";
    constexpr std::string_view suffix = ".part";
    // At least one digit is required: for "sys", ".sys.7.part" passes but ".sys..part" does not.
    // The check also keeps the length subtracted below from wrapping.
    if (candidate.size() <= prefix.size() + suffix.size()) return false;
    if (!candidate.starts_with(prefix) || !candidate.ends_with(suffix)) return false;
    const std::string_view digits(candidate.data() + prefix.size(), candidate.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveLeftoverPartials(const fs::path& folder, const std::string& name) {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsPartialOf(it->path().filename().string(), name)) continue;
        std::error_code age;
        // A file that vanished meanwhile sets age and is skipped. File system errors here are
        // dropped, since the replacement has already succeeded.
        if (fs::last_write_time(it->path(), age) > oldest || age) continue;
        fs::remove(it->path(), age);
    }
}

}  // namespace

void WriteFileAtomic(const fs::path& path, std::string_view data, FileAccess access) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::system_error(ec, "cannot create " + folder.string());

    std::random_device random;
    // The sibling shares the target's folder because rename cannot cross file systems. With O_EXCL
    // below, a name already taken fails instead of being overwritten.
    const fs::path temporary = folder / ("." + path.filename().string() + "." + std::to_string(random()) + ".part");
    // The mode is given at creation, so the umask can only narrow it.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) Fail("cannot create", temporary);
    try {
        WriteAll(fd, data, temporary);
        if (::fsync(fd) != 0) Fail("cannot flush", temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so the rename's own error is kept for the exception.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveLeftoverPartials(folder, path.filename().string());
}

fs::path UnusedSibling(const fs::path& path, std::string_view tag) {
    fs::path candidate = path;
    candidate += "." + std::string(tag);
    // This only looks and creates nothing, so the name is unused just at the time of the check.
    for (int n = 1; fs::exists(candidate); ++n) {
        candidate = path;
        candidate += "." + std::string(tag) + "." + std::to_string(n);
    }
    return candidate;
}

bool IsContainedRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    if (relative.size() >= 2 && relative[1] == ':') return false;
    size_t start = 0;
    // With <=, the empty part after a trailing slash is visited too, and the last part moves start
    // past the size, which ends the loop. "a/../b" is refused at its second part, while "a..b" is
    // one ordinary part and passes.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace Core
