/*
 * Turns a buffer of interleaved float samples into a complete Ogg Vorbis stream held in memory.
 * EncodeOggVorbis sets up one Encoder per call, which feeds the sound to libvorbis in slices,
 * hands the resulting packets to libogg and collects the bytes of the finished pages. The headers
 * must go in before any audio, and a zero-length write must follow the last slice before the final
 * flush. An Encoder serves a single sound, because Encode ends the stream and moves the bytes out.
 */
#include "engine/audio/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace engine::audio {
namespace {

// Fixed, so that equal sounds give equal files (and content caches stay stable).
constexpr int kStreamSerial = 0x70766b;
// Bounds the audio handed over between two drains: 10000 frames go in as 4096, 4096 and 1808.
constexpr std::size_t kFramesPerWrite = 4096;

// libvorbis's encoder state, released in reverse order of set-up.
class Encoder {
public:
    Encoder(int channels, int sampleRate, float quality) {
        vorbis_info_init(&info_);
        ready_ = vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) == 0;
        // A refused mode leaves only info_ set up, so ready_ also tells the destructor what there
        // is to clear.
        if (!ready_) {
            return;
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }
    ~Encoder() {
        if (ready_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
            vorbis_comment_clear(&comment_);
        }
        vorbis_info_clear(&info_);
    }
    // The dsp state points at info_ and the block at the dsp state, so a copy would refer into its
    // source and clear the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Ready() const { return ready_; }

    std::vector<std::uint8_t> Encode(const SampleBuffer& sound) {
        WriteHeaders();
        const auto channels = static_cast<std::size_t>(sound.channels);
        for (std::size_t first = 0; first < sound.Frames(); first += kFramesPerWrite) {
            const std::size_t frames = std::min(kFramesPerWrite, sound.Frames() - first);
            float** planes = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            for (std::size_t frame = 0; frame < frames; ++frame) {
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    const float sample = sound.samples[(first + frame) * channels + channel];
                    // libvorbis takes one array per channel, so the frames are split up here: in
                    // stereo, frame 5 comes from samples 10 and 11.
                    planes[channel][frame] = std::clamp(sample, -1.0f, 1.0f);
                }
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
            DrainBlocks();
        }
        // Zero frames mark the end of the sound. libvorbis then gives up the blocks it was still
        // holding and flags the last packet as the end of the stream. An empty sound skips the
        // loop but still passes through here.
        vorbis_analysis_wrote(&dsp_, 0);
        DrainBlocks();
        Flush();
        return std::move(bytes_);
    }

private:
    void WriteHeaders() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Players expect the audio to begin on a page of its own.
        Flush();
    }

    // libvorbis holds audio back until it has a full block, so a call may yield no packet, or
    // several.
    void DrainBlocks() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // Gives out only pages that libogg considers full; the rest waits for later
                // packets or for Flush.
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    Append(page);
                }
            }
        }
    }

    void Flush() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page);
        }
    }

    void Append(const ogg_page& page) {
        // The page points into libogg's own storage, which later calls on the stream reuse, so its
        // bytes are copied at once.
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    bool ready_ = false;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeOggVorbis(const SampleBuffer& sound, float quality,
                                                         std::string& error) {
    Encoder encoder(sound.channels, sound.sampleRate, quality);
    if (!encoder.Ready()) {
        error = "Vorbis cannot encode " + std::to_string(sound.channels) + " channels at " +
                std::to_string(sound.sampleRate) + " Hz";
        return std::nullopt;
    }
    return encoder.Encode(sound);
}

}  // namespace engine::audio
