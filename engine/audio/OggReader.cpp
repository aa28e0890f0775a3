/*
 * Decodes Ogg Vorbis data held in memory through libvorbisfile. MemoryStream presents the bytes as
 * a seekable file, and VorbisFile opens the decoder on it and closes it on every return path.
 * DecodeOggVorbis pulls blocks of float samples and interleaves them, while ReadOggVorbisFacts
 * asks just for length and channel count and decodes no audio into a buffer. In both, the stream
 * is declared before the decoder so that it outlives it.
 */
#include "engine/audio/OggReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The header's ready-made callback tables are unused and would trip -Wunused-variable.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine::audio {
namespace {

constexpr int kFramesPerRead = 4096;

// The encoded bytes as the stream libvorbisfile reads through its callbacks.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;

    // Follows fread: the result counts whole items, and 0 at the end of the data tells the library
    // that nothing is left.
    static std::size_t Read(void* destination, std::size_t size, std::size_t count, void* self) {
        auto& stream = *static_cast<MemoryStream*>(self);
        if (size == 0) {
            return 0;
        }
        // Limits the request to what remains: with 10 bytes left, a request for 8 items of 4 bytes
        // copies 2 items. The size of 0 is handled above because it would divide by zero here.
        const std::size_t items = std::min(count, (stream.bytes.size() - stream.position) / size);
        std::memcpy(destination, stream.bytes.data() + stream.position, items * size);
        stream.position += items * size;
        return items;
    }

    // Follows fseek: 0 on success, -1 with the position unchanged when the target lies outside the
    // data.
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<MemoryStream*>(self);
        const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR) {
            base = static_cast<ogg_int64_t>(stream.position);
        } else if (whence == SEEK_END) {
            base = size;
        }
        const ogg_int64_t target = base + offset;
        // The position just past the last byte is allowed, since the library seeks to the end to
        // learn the stream's size.
        if (target < 0 || target > size) {
            return -1;
        }
        stream.position = static_cast<std::size_t>(target);
        return 0;
    }

    static long Tell(void* self) {
        return static_cast<long>(static_cast<MemoryStream*>(self)->position);
    }

    // The close callback is null because the stream borrows its bytes and has nothing to release.
    static ov_callbacks Callbacks() { return {&Read, &Seek, nullptr, &Tell}; }
};

// Closes the decoder however decoding ends.
class VorbisFile {
public:
    // The library keeps the address of stream and calls back through it, so stream must stay where
    // it is for the life of this object.
    explicit VorbisFile(MemoryStream& stream)
        : opened_(ov_open_callbacks(&stream, &file_, nullptr, 0, MemoryStream::Callbacks()) == 0) {}
    ~VorbisFile() {
        // A failed open leaves nothing for the caller to clear.
        if (opened_) {
            ov_clear(&file_);
        }
    }
    // A copy would share the decoder's allocations and clear them a second time.
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool Opened() const { return opened_; }
    OggVorbis_File* Get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool opened_;
};

}  // namespace

DecodeResult DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    MemoryStream stream{bytes};
    VorbisFile file(stream);
    if (!file.Opened()) {
        return DecodeResult::Failure("not an Ogg Vorbis stream");
    }
    // Link -1 means the current logical stream, which right after opening is the first. Its format
    // sets that of the whole buffer.
    const vorbis_info* info = ov_info(file.Get(), -1);
    if (info->channels != 1 && info->channels != 2) {
        return DecodeResult::Failure("only mono and stereo are supported");
    }
    SampleBuffer buffer{info->channels, static_cast<int>(info->rate), {}};
    // Just a reservation to avoid regrowth; the total is negative when the library cannot tell,
    // and the loop below then grows the buffer as it goes.
    if (const ogg_int64_t total = ov_pcm_total(file.Get(), -1); total > 0) {
        buffer.samples.reserve(static_cast<std::size_t>(total) * info->channels);
    }
    while (true) {
        float** planes = nullptr;
        int link = 0;
        // Returns up to kFramesPerRead frames, often fewer, with one array per channel. The arrays
        // belong to the decoder and are copied out before the next read.
        const long frames = ov_read_float(file.Get(), &planes, kFramesPerRead, &link);
        if (frames == 0) {
            break;
        }
        // OV_HOLE is negative as well, so it has to be tested before the general error check.
        if (frames == OV_HOLE) {
            continue;  // a gap in the stream: the data after it still decodes
        }
        if (frames < 0) {
            return DecodeResult::Failure("the stream is corrupt");
        }
        // An Ogg file may chain several streams, each with its own format. One SampleBuffer has a
        // single rate and channel count, so a differing link ends decoding.
        const vorbis_info* linkInfo = ov_info(file.Get(), link);
        if (linkInfo->channels != buffer.channels || linkInfo->rate != buffer.sampleRate) {
            return DecodeResult::Failure("the sample format changes inside the stream");
        }
        for (long frame = 0; frame < frames; ++frame) {
            // Separate channel arrays become left, right, left, right: planes[1][3] of a stereo
            // block lands at offset 7 within that block.
            for (int channel = 0; channel < buffer.channels; ++channel) {
                buffer.samples.push_back(planes[channel][frame]);
            }
        }
    }
    return {std::move(buffer), {}};
}

std::optional<OggVorbisFacts> ReadOggVorbisFacts(std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    MemoryStream stream{bytes};
    VorbisFile file(stream);
    if (!file.Opened()) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const ogg_int64_t frames = ov_pcm_total(file.Get(), -1);
    const vorbis_info* info = ov_info(file.Get(), -1);
    // Tested before the division below, which needs a positive rate; a negative frame count is the
    // library's error code. A stream of 0 frames passes with length 0.
    if (frames < 0 || info == nullptr || info->rate <= 0) {
        error = "an Ogg Vorbis stream whose length cannot be read";
        return std::nullopt;
    }
    // 96000 frames at 48000 Hz give 2 s.
    return OggVorbisFacts{static_cast<double>(frames) / static_cast<double>(info->rate),
                          info->channels};
}

}  // namespace engine::audio
