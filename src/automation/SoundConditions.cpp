/*
 * Conditions on the sounds played since the mark and on the present state of the music. Each
 * parser checks the words of a line and turns them into a condition object or a ParseError, so
 * Holds has only to compare. The sound conditions count matches in the session's list since the
 * mark, while the music condition asks the app for its state at that moment and takes no notice of
 * the mark. Both assign `why` on a pass as well as on a failure.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WantedCount.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

// Volumes step with the frame time while music fades; a script names them to two decimals.
constexpr double kVolumeTolerance = 0.01;

class SoundPlayed : public Condition {
public:
    // An empty `language` takes a clip in any.
    SoundPlayed(std::string name, std::string language, WantedCount wanted)
        : name_(std::move(name)), language_(std::move(language)), wanted_(wanted) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto sounds = session.SoundsSinceMark();
        const auto played = static_cast<int>(std::ranges::count_if(sounds, [this](const auto& s) {
            return s.name == name_ && (language_.empty() || s.language == language_);
        }));
        const std::string what = Quoted(name_) + (language_.empty() ? "" : " in " + language_);
        why = wanted_.Mismatch(what, "played", played, session.Since()) + OtherLanguages(sounds);
        return wanted_.Met(played);
    }

private:
    // "; it played in English" when it did, in other languages than the one wanted.
    std::string OtherLanguages(std::span<const PlayedSound> sounds) const {
        std::string others;
        for (const PlayedSound& sound : sounds) {
            // Without a wanted language every play of the name already counts, so there is nothing
            // to add to the message.
            if (!language_.empty() && sound.name == name_ && sound.language != language_ &&
                others.find(sound.language) == std::string::npos) {
                others += (others.empty() ? "" : ", ") + sound.language;
            }
        }
        return others.empty() ? "" : "; it played in " + others;
    }

    std::string name_;
    std::string language_;
    WantedCount wanted_;
};

// NAME [language LANGUAGE], the count already taken off; `what` describes the words wanted.
Parsed<Condition> ParseSoundOf(Words words, WantedCount wanted, std::string_view what) {
    // The option comes off before Single looks at the words, because what remains must be the name
    // alone.
    const std::string language = arguments::TakeOption(words, "language").value_or("");
    std::string why;
    auto name = arguments::Single(words, what, why);
    if (!name) {
        return ParseError{why};
    }
    return std::make_unique<SoundPlayed>(std::move(*name), language, wanted);
}

Parsed<Condition> ParseSound(Words words, const Language&) {
    std::string why;
    // The count is last in the usage, so it is taken first and leaves `NAME [language L]` for
    // ParseSoundOf.
    const auto wanted = WantedCount::TakeFrom(words, why);
    if (!wanted) {
        return ParseError{why};
    }
    return ParseSoundOf(words, *wanted, "a sound name [language L] [count N]");
}

Parsed<Condition> ParseNoSound(Words words, const Language&) {
    // The same condition with the count fixed at 0 instead of read from the words, which is why
    // the usage text offers no `count`.
    return ParseSoundOf(words, WantedCount(0), "a sound name [language L]");
}

std::string MusicText(const MusicState& music) {
    if (!music.playing) {
        return "the music is stopped";
    }
    return "the music plays " +
           (music.track.empty() ? std::string("no track") : Quoted(music.track)) + " at volume " +
           arguments::NumberText(music.volume) + (music.fading ? ", fading" : ", steady");
}

// Whether the music channel is as a script wants it.
using MusicWanted = std::function<bool(const MusicState&)>;

// Holds one predicate for every form of `music`, so a new form needs a branch in ParseMusic and no
// new class.
class MusicIs : public Condition {
public:
    explicit MusicIs(MusicWanted wanted) : wanted_(std::move(wanted)) {}

    bool Holds(const Session& session, std::string& why) const override {
        // Without a music state the condition fails, and `why` keeps whatever the call put there.
        const auto music = session.App().Music(why);
        if (!music) {
            return false;
        }
        why = MusicText(*music);
        return wanted_(*music);
    }

private:
    MusicWanted wanted_;
};

// playing [TRACK] | stopped | volume V | fading | steady
Parsed<Condition> ParseMusic(Words words, const Language&) {
    // With no words the state is empty, matches no branch and ends in the error at the bottom. The
    // test for empty words matters in both lines, since neither words[0] nor subspan(1) is defined
    // on an empty span.
    const std::string state = words.empty() ? "" : words[0];
    const Words rest = words.empty() ? words : words.subspan(1);
    MusicWanted wanted;
    if (state == "playing" && rest.size() <= 1) {
        const std::string track = rest.empty() ? "" : rest[0];
        wanted = [track](const MusicState& m) {
            // An empty track stands for none given, and then anything that plays will do.
            return m.playing && (track.empty() || m.track == track);
        };
    } else if (state == "stopped" && rest.empty()) {
        wanted = [](const MusicState& m) { return !m.playing; };
    } else if (state == "fading" && rest.empty()) {
        // Fading and steady both ask for music that plays, so stopped music is neither.
        wanted = [](const MusicState& m) { return m.playing && m.fading; };
    } else if (state == "steady" && rest.empty()) {
        wanted = [](const MusicState& m) { return m.playing && !m.fading; };
    } else if (const auto volume = rest.size() == 1 ? arguments::Number(rest[0]) : std::nullopt;
               state == "volume" && volume) {
        wanted = [v = *volume](const MusicState& m) {
            // For a wanted 0.5 a volume of 0.495 holds and 0.52 does not. Unlike the fade checks,
            // this one does not ask whether the music plays.
            return std::abs(m.volume - v) <= kVolumeTolerance;
        };
    } else {
        return ParseError{arguments::Expected(
            "playing [TRACK], stopped, volume NUMBER, fading or steady", words)};
    }
    return std::make_unique<MusicIs>(std::move(wanted));
}

}  // namespace

void AddSoundConditions(Table<Condition>& conditions) {
    conditions.Add("sound", ParseSound);
    conditions.Add("no-sound", ParseNoSound);
    conditions.Add("music", ParseMusic);
}

}  // namespace tovik::automation
