/*
 * Moves whole files between disk and byte vectors. Reading copies what the engine's reader
 * returns; writing fills a uniquely named partial file beside the target and then renames it into
 * place.
 */
#include "app/tovik-content/FileBytes.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

#include "engine/core/WholeFile.h"

namespace tovik::content {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::string* failure) {
    engine::WholeFile read = engine::ReadWholeFile(file);
    if (!read.bytes) {
        if (failure != nullptr) {
            *failure = std::move(read.failure);
        }
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(read.bytes->begin(), read.bytes->end());
}

bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                    std::string& error) {
    std::error_code failure;
    // The result is not looked at here: without its folder the partial file does not open, and the
    // stream test below reports that.
    std::filesystem::create_directories(file.parent_path(), failure);
    // Two threads, or two builds, may write the same file at once: each through its own
    // partial file.
    static std::atomic<unsigned> written = 0;
    // The process id tells builds apart and the counter tells threads apart, as in
    // "a.ogg.partial-412-0". Staying in the target's folder keeps the rename within one file
    // system.
    std::filesystem::path partial = file;
    partial += ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(written++);
    {
        // The enclosing block destroys the stream, and so flushes and closes the file, before the
        // rename.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size()));
        if (!stream) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::filesystem::rename(partial, file, failure);
    if (failure) {
        error = "cannot write " + file.string() + ": " + failure.message();
        return false;
    }
    return true;
}

}  // namespace tovik::content
