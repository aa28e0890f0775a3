#include "app/tovik-content/OggVorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace tovik::content {

namespace {

// About 35 kbit/s for speech at 16 kHz and 50 at 22 kHz: clear, and a tenth of the WAV.
constexpr float kQuality = 0.3f;
// Fixed, so that equal clips give equal files.
constexpr int kStreamSerial = 0x70766b;
// Samples handed to the encoder at a time.
constexpr std::size_t kBlock = 4096;

void AppendPage(const ogg_page& page, std::vector<std::uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// libvorbis's encoder state, released in reverse order of setup.
class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info_);
        ready_ = vorbis_encode_init_vbr(&info_, 1, sampleRate, kQuality) == 0;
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
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // False when Vorbis has no mode for the sample rate.
    bool Ready() const { return ready_; }

    void WriteHeaders(std::vector<std::uint8_t>& out) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end their pages: players expect the audio to start on a page of its own.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            AppendPage(page, out);
        }
    }

    // An empty span ends the stream.
    void Write(std::span<const float> samples, std::vector<std::uint8_t>& out) {
        if (!samples.empty()) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(samples.size()));
            std::ranges::transform(samples, buffer[0],
                                   [](float sample) { return std::clamp(sample, -1.0f, 1.0f); });
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(samples.size()));
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    AppendPage(page, out);
                }
            }
        }
        while (samples.empty() && ogg_stream_flush(&stream_, &page) != 0) {
            AppendPage(page, out);
        }
    }

private:
    bool ready_ = false;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

// vorbisfile reads through these from memory.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, file->bytes.size() - file->at);
    if (given > 0) {
        std::memcpy(into, file->bytes.data() + file->at, given);
    }
    file->at += given;
    return size == 0 ? 0 : given / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const auto base = whence == SEEK_SET   ? 0
                      : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->at)
                                           : static_cast<ogg_int64_t>(file->bytes.size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes.size())) {
        return -1;
    }
    file->at = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

// vorbisfile over bytes in memory, closed with the reader.
class OggVorbisReader {
public:
    explicit OggVorbisReader(std::span<const std::uint8_t> bytes) : memory_{bytes} {}
    ~OggVorbisReader() {
        if (open_) {
            ov_clear(&file_);
        }
    }
    OggVorbisReader(const OggVorbisReader&) = delete;
    OggVorbisReader& operator=(const OggVorbisReader&) = delete;

    bool Open() {
        const ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
        open_ = ov_open_callbacks(&memory_, &file_, nullptr, 0, callbacks) == 0;
        return open_;
    }
    OggVorbis_File* File() { return &file_; }

private:
    MemoryFile memory_;
    OggVorbis_File file_;
    bool open_ = false;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeOggVorbis(const MonoClip& clip, std::string& error) {
    Encoder encoder(clip.sampleRate);
    if (!encoder.Ready()) {
        error = "Vorbis cannot encode sound at " + std::to_string(clip.sampleRate) + " Hz";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    encoder.WriteHeaders(out);
    const std::span<const float> samples(clip.samples);
    for (std::size_t at = 0; at < samples.size(); at += kBlock) {
        encoder.Write(samples.subspan(at, std::min(kBlock, samples.size() - at)), out);
    }
    encoder.Write({}, out);
    return out;
}

std::optional<OggVorbisFacts> ReadOggVorbisFacts(std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    OggVorbisReader reader(bytes);
    if (!reader.Open()) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    const ogg_int64_t frames = ov_pcm_total(reader.File(), -1);
    const vorbis_info* info = ov_info(reader.File(), -1);
    if (frames < 0 || info == nullptr || info->rate <= 0) {
        error = "an Ogg Vorbis file whose length cannot be read";
        return std::nullopt;
    }
    return OggVorbisFacts{static_cast<double>(frames) / static_cast<double>(info->rate),
                          info->channels};
}

}  // namespace tovik::content
