/*
 * Replaces a file with content for its owner alone, by way of a sibling with a random name. The
 * content is fully written, flushed and closed before the rename gives it the real name; flushing
 * the folder comes last. A failure between creating the sibling and renaming it removes the
 * sibling and throws.
 */
#include "Core/PrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Core {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

}  // namespace

void WritePrivateFileAtomic(const fs::path& path, std::string_view data) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::system_error(ec, "cannot create " + folder.string());

    std::random_device random;
    const fs::path temporary = folder / ("." + path.filename().string() + "." + std::to_string(random()) + ".part");
    // The mode is given at creation, so the umask can only narrow it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot create", temporary);
    auto discard = [&] {
        // Closing and unlinking may change errno, so the first error is put back for the Fail call
        // that follows.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
    };
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // offered again.
            if (errno == EINTR) continue;
            discard();
            Fail("cannot write", temporary);
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    if (::fsync(fd) != 0) {
        discard();
        Fail("cannot flush", temporary);
    }
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder is not reported.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace Core
