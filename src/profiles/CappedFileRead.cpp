/*
 * Reads a regular file into memory up to a size limit. It opens the file, examines the open
 * descriptor, then reads chunk by chunk until the end; each failure returns empty bytes with a
 * reason, and the descriptor closes on every way out.
 */
#include "src/profiles/CappedFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "src/profiles/FileDescriptor.h"

namespace tovik {
namespace {
constexpr std::size_t kChunkBytes = 16 * 1024;
}

CappedFileRead ReadCappedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe planted under the name cannot hang the app.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.IsOpen()) {
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
        if (errno == ELOOP) {
            return {{}, "File is a symbolic link, which is not followed"};
        }
        return {{}, "File cannot be opened " + LastErrorReason()};
    }
    struct stat status {};
    // Examines the descriptor rather than the path, so the file checked is the one read even if
    // the name is replaced meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        return {{}, "File cannot be examined " + LastErrorReason()};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, "File is not a regular file"};
    }
    const std::string tooLarge = "File is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return {{}, tooLarge};
    }
    // The size found is only a hint: the file may change while it is read.
    std::vector<std::uint8_t> bytes;
    // The check above keeps this reservation within maxBytes.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<std::uint8_t, kChunkBytes> chunk{};
    for (;;) {
        const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return {{}, "File cannot be read " + LastErrorReason()};
        }
        if (count == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
        // Catches a file that has grown since its size was taken.
        if (bytes.size() > maxBytes) {
            return {{}, tooLarge};
        }
    }
    return {std::move(bytes), {}};
}

}  // namespace tovik
