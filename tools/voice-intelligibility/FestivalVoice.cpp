/*
 * Synthesizes a fixed list of phrases in one run of the Festival program and serves them from
 * memory afterwards. Open writes a Scheme script into a scratch folder, runs it through the shell,
 * reads one WAV per phrase back as mono and keeps the clips in a map. The folder is gone once Open
 * returns, so Speak depends on the map alone and can answer only phrases given to Open.
 */
#include "tools/voice-intelligibility/FestivalVoice.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/tovik-content/MonoClip.h"
#include "engine/audio/AudioFile.h"

namespace tovik::voice_intelligibility {

namespace {

// Quotes text as a Scheme string literal. A backslash goes before each quote and backslash, so a"b
// becomes "a\"b" and cannot end the literal early.
std::string SchemeString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// A folder of its own for one run, gone when the run is over.
class ScratchFolder {
public:
    // The process id keeps simultaneous runs apart, but two of these alive in one process would
    // share a folder. Clearing it first removes leftovers of an earlier process that had the same
    // id.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("voice-intelligibility-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the original was still using it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Files are named by the phrase's position, so the script and the reading loop must go through the
// same list in the same order.
std::filesystem::path ClipPath(const ScratchFolder& folder, std::size_t index) {
    return folder.Path() / (std::to_string(index) + ".wav");
}

std::optional<content::MonoClip> ReadClip(const std::filesystem::path& path, std::string& error) {
    const engine::audio::DecodeResult decoded = engine::audio::DecodeAudioFile(path);
    if (!decoded.samples) {
        error = "Festival's " + path.string() + ": " + decoded.error;
        return std::nullopt;
    }
    return content::MixToMono(*decoded.samples);
}

}  // namespace

std::unique_ptr<FestivalVoice> FestivalVoice::Open(const std::vector<std::string>& phrases,
                                                   float durationStretch, std::string& error) {
    const ScratchFolder folder;
    const std::filesystem::path script = folder.Path() / "speak.scm";
    {
        // The inner block closes the stream, which flushes the script to disk before Festival is
        // started on it.
        std::ofstream commands(script);
        // The voice and the stretch are set before the first phrase because they apply to the
        // synthesis that follows them.
        commands << "(voice_cmu_us_slt_arctic_hts)\n"
                 << "(Parameter.set 'Duration_Stretch " << durationStretch << ")\n";
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            commands << "(utt.save.wave (SynthText " << SchemeString(phrases[i]) << ") "
                     << SchemeString(ClipPath(folder, i).string()) << " 'riff)\n";
        }
    }
    const std::string command =
        std::string(FESTIVAL_PROGRAM) + " -b " + script.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "Festival failed on " + script.string();
        return nullptr;
    }
    std::map<std::string, content::MonoClip, std::less<>> clips;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // A missing or unreadable WAV fails the whole voice even when Festival exited with zero.
        auto clip = ReadClip(ClipPath(folder, i), error);
        if (!clip) {
            return nullptr;
        }
        // For a repeated phrase emplace keeps the first clip.
        clips.emplace(phrases[i], std::move(*clip));
    }
    return std::unique_ptr<FestivalVoice>(new FestivalVoice(std::move(clips), durationStretch));
}

std::string FestivalVoice::Identity() const {
    return "festival cmu_us_slt_arctic_hts stretch " + std::to_string(durationStretch_);
}

std::optional<content::MonoClip> FestivalVoice::Speak(std::string_view text, std::string& error) {
    // The match is exact, including case and spacing. The map's transparent comparison lets the
    // string_view be looked up without building a string.
    const auto clip = clips_.find(text);
    if (clip == clips_.end()) {
        error = "Festival was not asked for \"" + std::string(text) + "\" in advance";
        return std::nullopt;
    }
    return clip->second;
}

}  // namespace tovik::voice_intelligibility
