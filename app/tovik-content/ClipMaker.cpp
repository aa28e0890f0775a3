/*
 * Computes a cache key for a clip source and produces the clip's Ogg Vorbis bytes. Both operations
 * visit the same four kinds of source, so whatever Make reads to shape a clip has to go into Key
 * as well, or a stale cached clip would be reused. Recordings are passed through or mixed down,
 * while speech, songs and recipes are synthesized and then encoded. Failures travel as an empty
 * optional, with the reason left in `error` by the step that failed.
 */
#include "app/tovik-content/ClipMaker.h"

#include <sstream>

#include "app/tovik-content/ContentHash.h"
#include "app/tovik-content/FileBytes.h"
#include "app/tovik-content/OggVorbis.h"
#include "app/tovik-content/SilenceTrim.h"
#include "app/tovik-content/SongSinger.h"
#include "engine/audio/AudioFile.h"
#include "engine/audio/OggReader.h"

namespace tovik::content {

namespace {

// Raise it whenever a change here or in the encoder makes other bytes of the same source, so
// that no cached clip of the old kind is used again.
constexpr std::string_view kPipelineVersion = "tovik-content clips 1";

// Merges several lambdas into one callable by inheriting the call operator of each, so that
// std::visit picks the lambda by the type the variant holds. A new kind of source without its own
// lambda fails to compile.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Flattens the tempo and notes for hashing: tempo 90 with a note of 440 for 1 beat and one of 220
// for half a beat gives "90 440:1 220:0.5". The accompaniment is not included, and Key adds it
// separately.
std::string ScoreText(const SongScore& score) {
    std::ostringstream text;
    text << score.tempo;
    for (const SungNote& note : score.notes) {
        text << ' ' << note.frequency << ':' << note.beats;
    }
    return text.str();
}

bool IsOgg(const RecordedClip& recorded) {
    return recorded.file.extension() == ".ogg";
}

// Reads the file as it is, for both Key and Transcode, and puts the path in front of the failure
// so that the message names the recording.
std::optional<std::vector<std::uint8_t>> Recording(const RecordedClip& recorded,
                                                   std::string& error) {
    std::string failure;
    auto bytes = ReadFileBytes(recorded.file, &failure);
    if (!bytes) {
        error = recorded.file.string() + ": " + failure;
    }
    return bytes;
}

// Lets a failed earlier step pass straight through: with no clip it returns nothing and leaves the
// `error` which that step set.
std::optional<std::vector<std::uint8_t>> Encode(const std::optional<MonoClip>& clip,
                                                std::string& error) {
    return clip ? EncodeOggVorbis(*clip, error) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Transcode(const RecordedClip& recorded,
                                                   std::string& error) {
    const auto bytes = Recording(recorded, error);
    if (!bytes) {
        return std::nullopt;
    }
    // Kept apart from `error` because failing to read the facts is not final here: the recording
    // then goes on to the decoder, whose own message is the one reported.
    std::string fault;
    if (IsOgg(recorded)) {
        // A mono recording is shipped untouched; any other is mixed down, as the app plays
        // one channel.
        const auto facts = engine::audio::ReadOggVorbisFacts(*bytes, fault);
        if (facts && facts->channels == 1) {
            return bytes;
        }
    }
    const engine::audio::DecodeResult decoded = engine::audio::DecodeAudio(*bytes);
    if (!decoded.samples) {
        error = recorded.file.string() + ": " + decoded.error;
        return std::nullopt;
    }
    return Encode(MixToMono(*decoded.samples), error);
}

}  // namespace

// Everything but Spanish gets the English voice, ClipLanguage::Both included.
SpeechVoice& ClipMaker::Voice(ClipLanguage language) const {
    return language == ClipLanguage::Spanish ? synthesizers_.spanish : synthesizers_.english;
}

// Each kind starts with its own word, so a spoken and a sung clip of the same text and voice get
// different keys. The order of the Add calls is part of the key: changing it makes every cached
// clip miss.
std::optional<std::string> ClipMaker::Key(const ClipSource& source, ClipLanguage language,
                                          std::string& error) const {
    ContentHash hash;
    hash.Add(kPipelineVersion);
    const bool known = std::visit(
        Overloaded{
            [&](const RecordedClip& recorded) {
                const auto bytes = Recording(recorded, error);
                if (bytes) {
                    // The extension is hashed too, since Transcode treats a file differently when
                    // it is named ".ogg".
                    hash.Add("recorded").Add(recorded.file.extension().string()).Add(*bytes);
                }
                return bytes.has_value();
            },
            [&](const SpokenClip& spoken) {
                hash.Add("spoken").Add(Voice(language).Identity()).Add(spoken.text);
                return true;
            },
            [&](const SungClip& sung) {
                hash.Add("sung").Add(Voice(language).Identity()).Add(sung.text);
                hash.Add(ScoreText(sung.score)).Add(sung.score.accompaniment.dump());
                return true;
            },
            [&](const RecipeClip& recipe) {
                hash.Add("recipe").Add(recipe.recipe.dump());
                return true;
            },
        },
        source);
    return known ? std::optional<std::string>(hash.Hex()) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ClipMaker::Make(const ClipSource& source,
                                                         ClipLanguage language,
                                                         std::string& error) {
    return std::visit(
        Overloaded{
            [&](const RecordedClip& recorded) { return Transcode(recorded, error); },
            [&](const SpokenClip& spoken) {
                auto clip = Voice(language).Speak(spoken.text, error);
                // Only a clip that was really spoken is trimmed; a failed one goes on to Encode as
                // empty and keeps the voice's error.
                return Encode(clip ? std::optional(TrimSilence(std::move(*clip))) : std::nullopt,
                              error);
            },
            [&](const SungClip& sung) {
                auto song = SingSong(Voice(language), sung.text, sung.score, error);
                // A null accompaniment means the voice sings alone. When there is one and it
                // cannot be rendered, the whole song fails rather than being shipped without it.
                if (song && !sung.score.accompaniment.is_null()) {
                    const auto under = synthesizers_.renderRecipe(sung.score.accompaniment, error);
                    song =
                        under ? std::optional(UnderVoice(std::move(*song), *under)) : std::nullopt;
                }
                return Encode(song, error);
            },
            [&](const RecipeClip& recipe) {
                return Encode(synthesizers_.renderRecipe(recipe.recipe, error), error);
            },
        },
        source);
}

}  // namespace tovik::content
