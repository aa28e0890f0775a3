/*
 * Reads a file through POSIX calls into one string, or gives back a worded reason for the failure.
 * ReadWholeFile opens, rejects folders, then reads in 64 KiB blocks until the end; OpenFile closes
 * the descriptor on each way out.
 */
#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    if (error == ENOENT) {
        return "does not exist";
    }
    if (error == EISDIR) {
        return "is a folder, not a file";
    }
    return "cannot be read (" + std::generic_category().message(error) + ")";
}

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file)
        : descriptor_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file) {
    const OpenFile open(file);
    if (open.Descriptor() < 0) {
        return {std::nullopt, Reason(errno)};
    }
    struct stat status {};
    // Opening a folder read-only succeeds, so it has to be detected here to get its own wording.
    if (::fstat(open.Descriptor(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return {std::nullopt, Reason(EISDIR)};
    }
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    while (true) {
        const ssize_t count = ::read(open.Descriptor(), buffer.data(), buffer.size());
        // Zero means end of file, so an empty file succeeds with an empty string.
        if (count == 0) {
            return {std::move(bytes), {}};
        }
        // A read interrupted by a signal (EINTR) is not a failure: the loop tries again.
        if (count < 0 && errno != EINTR) {
            return {std::nullopt, Reason(errno)};
        }
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
}

}  // namespace engine
