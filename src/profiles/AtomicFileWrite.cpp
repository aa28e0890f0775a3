#include "src/profiles/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "src/profiles/FileDescriptor.h"

namespace tovik {
namespace {

// Profiles hold children's names and a parent's e-mail: readable by the app alone.
constexpr mode_t kPrivateFile = 0600;

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// The steps after the temporary file exists; on failure the caller removes it.
std::string FillAndReplace(FileDescriptor& temporary, const std::filesystem::path& temporaryPath,
                           const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (!WriteAll(temporary.Get(), bytes)) {
        return "File cannot be written " + LastErrorReason();
    }
    if (::fsync(temporary.Get()) != 0) {
        return "File cannot be flushed to the disk " + LastErrorReason();
    }
    if (!temporary.Close()) {
        return "File cannot be closed " + LastErrorReason();
    }
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        return "File cannot be replaced " + LastErrorReason();
    }
    return {};
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporaryPath = path;
    temporaryPath += kTemporarySuffix;
    FileDescriptor temporary(::open(temporaryPath.c_str(),
                                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                                    kPrivateFile));
    if (!temporary.IsOpen()) {
        return "File cannot be created " + LastErrorReason();
    }
    std::string failure = FillAndReplace(temporary, temporaryPath, path, bytes);
    if (!failure.empty()) {
        temporary.Close();
        ::unlink(temporaryPath.c_str());
    }
    return failure;
}

}  // namespace tovik
