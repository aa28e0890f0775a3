/*
 * Saves bytes by filling a freshly named temporary file in the target's folder and renaming it
 * over the target. WriteFileAtomically picks the name and creates the file, FillAndReplace writes,
 * flushes, closes and renames, and a failure there leads back to the caller, which unlinks the
 * temporary file. UniqueNameBeside and NameBesideOf are two halves of one naming scheme: digit
 * count and alphabet must agree in both, or leftover files are no longer traced to their
 * originals.
 */
#include "src/profiles/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "src/profiles/FileDescriptor.h"

namespace tovik {
namespace {

// Profiles hold children's names and a parent's e-mail: readable by the app alone.
constexpr mode_t kPrivateFile = 0600;
// A name taken by something else is simply passed over; this many in a row means the folder
// is being filled on purpose.
constexpr int kNameAttempts = 16;
// Twelve hexadecimal digits use 48 of the 64 bits drawn.
constexpr int kRandomDigits = 12;

std::string RandomDigits() {
    static std::mt19937_64 generator{std::random_device{}()};
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string digits;
    for (int index = 0; index < kRandomDigits; ++index) {
        // Takes the lowest four bits each round, so the last digit comes first: bits ending in
        // 0x2f give "f", then "2".
        digits += kDigits[bits % kDigits.size()];
        bits /= kDigits.size();
    }
    return digits;
}

// A write may accept fewer bytes than asked, so the loop goes on with the rest: if 4 of 10 are
// taken, 6 remain. Empty input succeeds without a write and leaves an empty file.
bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, as retrying without progress could loop forever.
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
    // Must come before the rename: otherwise a crash could leave the final name on content that
    // never reached the disk.
    if (::fsync(temporary.Get()) != 0) {
        return "File cannot be flushed to the disk " + LastErrorReason();
    }
    if (!temporary.Close()) {
        return "File cannot be closed " + LastErrorReason();
    }
    // Both names lie in one folder, and rename swaps the target in a single step, so a reader
    // finds the old file or the new one.
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        return "File cannot be replaced " + LastErrorReason();
    }
    return {};
}

}  // namespace

std::filesystem::path UniqueNameBeside(const std::filesystem::path& path, std::string_view suffix) {
    // Piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "." + a temporary string.
    std::filesystem::path unique = path;
    // The += of a path appends plain text, where /= would start a new path component.
    unique += ".";
    unique += RandomDigits();
    unique += suffix;
    return unique;
}

std::optional<std::string> NameBesideOf(std::string_view name, std::string_view suffix) {
    if (!name.ends_with(suffix)) {
        return std::nullopt;
    }
    name.remove_suffix(suffix.size());
    const std::size_t dot = name.rfind('.');
    // "a.txt.0123456789ab.tmp" is cut to 18 characters with the last dot at 5, leaving 12 digits,
    // so the answer is "a.txt". For "a.txt.tmp" only "txt" follows the dot, so "a.txt" stays
    // whole.
    if (dot != std::string_view::npos && name.size() - dot - 1 == kRandomDigits &&
        name.find_first_not_of("0123456789abcdef", dot + 1) == std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temporaryPath = UniqueNameBeside(path, kTemporarySuffix);
        FileDescriptor temporary(::open(temporaryPath.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                        kPrivateFile));
        if (!temporary.IsOpen()) {
            // Relies on errno still being the one set by open, so no other call may come between.
            if (errno == EEXIST) {
                continue;
            }
            return "File cannot be created " + LastErrorReason();
        }
        // The failure text is built inside, before Close and unlink can change errno.
        std::string failure = FillAndReplace(temporary, temporaryPath, path, bytes);
        if (!failure.empty()) {
            temporary.Close();
            ::unlink(temporaryPath.c_str());
        }
        return failure;
    }
    return "File cannot be created (every temporary name tried is taken)";
}

}  // namespace tovik
