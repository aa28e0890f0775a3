/*
 * Decides for each catalogue name which clips it should have and where each comes from, without
 * making any. A voiced name gets an English and a Spanish slot, any other a single slot for both
 * languages. For each slot a recording is preferred, then a recipe, or for voiced names a song or
 * a text. Slots without a source stay in the plan, so that they can be counted. Problems gather in
 * the planner along the way and are handed over after the last name.
 */
#include "app/tovik-content/ContentPlan.h"

#include <algorithm>

namespace tovik::content {

namespace {

struct LanguageFacts {
    std::string_view code;
    std::string_view folder;  // below the content and the output folder
    std::string_view word;    // as a message names the clip: "no Spanish clip"
    std::string_view texts;   // the localization table of its texts
};

// The rows must stand in the order of the enum, whose value is the index. Each word ends in a
// space so that "no " + word + "clip" also reads well for the empty one: "no clip".
const LanguageFacts& Facts(ClipLanguage language) {
    static constexpr LanguageFacts kFacts[] = {
        {"en", "audio/en/", "English ", "localization/en.json"},
        {"es", "audio/es/", "Spanish ", "localization/es.json"},
        {"en+es", "audio/", "", ""},
    };
    return kFacts[static_cast<int>(language)];
}

std::string AudioFolder(ClipLanguage language) {
    return std::string(Facts(language).folder);
}

std::string LanguageWord(ClipLanguage language) {
    return std::string(Facts(language).word);
}

// Only voice-overs have texts, and they have no clip for both languages.
std::optional<std::string> Term(const ContentSources& sources, ClipLanguage language,
                                std::string_view key) {
    const TermTable& terms = language == ClipLanguage::Spanish ? sources.spanish : sources.english;
    const auto found = terms.find(key);
    return found != terms.end() ? std::optional(found->second) : std::nullopt;
}

// A text in one language is enough. An effect with only an English text is therefore still voiced,
// and its Spanish slot shows up as lacking a clip.
bool IsTermKey(const ContentSources& sources, std::string_view text) {
    return sources.english.contains(text) || sources.spanish.contains(text);
}

class Planner {
public:
    explicit Planner(const ContentSources& sources) : sources_(sources) {}

    PlannedSound Plan(const CatalogueName& name) {
        PlannedSound sound{name, {}, {}};
        const auto languages = Voiced(name)
                                   ? std::vector{ClipLanguage::English, ClipLanguage::Spanish}
                                   : std::vector{ClipLanguage::Both};
        for (const ClipLanguage language : languages) {
            const std::string path = AudioFolder(language) + std::string(name.name) + ".ogg";
            sound.slots.push_back({language, path, Source(name, language)});
            // A missing clip is a problem only in a required block, and reads for example "x: no
            // Spanish clip: no text in localization/es.json and no recording in audio/es/".
            // Elsewhere the slot just stays empty.
            if (!sound.slots.back().source && Required(name)) {
                problems_.push_back(std::string(name.name) + ": no " + LanguageWord(language) +
                                    "clip: " + WhatIsMissing(name, language));
            }
        }
        sound.subtitleKeys = SubtitleKeys(name);
        return sound;
    }

    // Moves the list out, so it is to be called once, after the last Plan.
    std::vector<std::string> TakeProblems() { return std::move(problems_); }

private:
    // Tries the sources in order of preference and returns the first that applies. Empty means
    // that the clip cannot be made from the content at hand.
    std::optional<ClipSource> Source(const CatalogueName& name, ClipLanguage language) {
        if (auto recorded = Recording(name, language)) {
            return recorded;
        }
        if (!Voiced(name)) {
            const auto recipe = sources_.recipes.find(name.name);
            return recipe != sources_.recipes.end()
                       ? std::optional<ClipSource>(RecipeClip{recipe->second})
                       : std::nullopt;
        }
        // A name with a song is never spoken instead: when Sung returns nothing, the slot stays
        // empty even if the name has a text.
        if (const auto song = sources_.songs.find(name.name); song != sources_.songs.end()) {
            return Sung(name, language, song->second);
        }
        if (auto text = Term(sources_, language, name.name)) {
            return SpokenClip{std::move(*text)};
        }
        return std::nullopt;
    }

    // A voice-over, or an effect with a text of its own in each language, such as a letter's
    // sound, which is spoken like one.
    bool Voiced(const CatalogueName& name) const {
        return name.Spoken() || IsTermKey(sources_, name.name);
    }

    // Looks for the file under the same relative path that the clip will have in the output
    // folder. With both formats present the .ogg is taken, but the problem noted here stops the
    // build anyway, whether or not the block is required.
    std::optional<ClipSource> Recording(const CatalogueName& name, ClipLanguage language) {
        const std::string stem = AudioFolder(language) + std::string(name.name);
        std::vector<std::filesystem::path> found;
        for (const char* extension : {".ogg", ".wav"}) {
            if (std::filesystem::is_regular_file(sources_.folder / (stem + extension))) {
                found.push_back(sources_.folder / (stem + extension));
            }
        }
        if (found.size() > 1) {
            problems_.push_back(std::string(name.name) + ": recorded twice, as " + stem +
                                ".ogg and " + stem + ".wav: keep one");
        }
        return found.empty() ? std::nullopt : std::optional<ClipSource>(RecordedClip{found[0]});
    }

    std::optional<ClipSource> Sung(const CatalogueName& name, ClipLanguage language,
                                   const SongScore& score) {
        // The score's text is either the key of a text, which then differs by language, or the
        // words themselves, sung alike in both.
        std::optional<std::string> text = score.text;
        if (IsTermKey(sources_, score.text)) {
            text = Term(sources_, language, score.text);
        }
        // Reached when the key has a text only in the other language.
        if (!text) {
            return std::nullopt;
        }
        // Each note carries one sung syllable. Ten syllables for twelve notes is a problem and
        // leaves the slot without a source.
        const std::size_t syllables = SungSyllables(*text).size();
        if (syllables != score.notes.size()) {
            problems_.push_back(std::string(name.name) + ": the " + LanguageWord(language) +
                                "song has " + std::to_string(syllables) + " sung syllables for " +
                                std::to_string(score.notes.size()) + " notes");
            return std::nullopt;
        }
        return SungClip{std::move(*text), score};
    }

    // Matches by prefix: a name is required when it begins with one of the listed blocks. With no
    // blocks listed, nothing is.
    bool Required(const CatalogueName& name) const {
        return std::ranges::any_of(sources_.requiredBlocks, [&](const std::string& block) {
            return name.name.starts_with(block);
        });
    }

    std::string WhatIsMissing(const CatalogueName& name, ClipLanguage language) const {
        const std::string recording = "no recording in " + AudioFolder(language);
        if (!Voiced(name)) {
            return "no recipe in sounds/recipes.json and " + recording;
        }
        return "no text in " + std::string(Facts(language).texts) + " and " + recording;
    }

    // A song is subtitled by the key its score names, not by its own name. Words written directly
    // in the score have no key, so such a song gets no subtitles, and neither does an effect, even
    // a voiced one.
    std::vector<std::string> SubtitleKeys(const CatalogueName& name) const {
        if (!name.Spoken()) {
            return {};
        }
        const auto song = sources_.songs.find(name.name);
        const std::string_view key = song != sources_.songs.end() ? song->second.text : name.name;
        return IsTermKey(sources_, key) ? std::vector<std::string>{std::string(key)}
                                        : std::vector<std::string>{};
    }

    const ContentSources& sources_;
    std::vector<std::string> problems_;
};

}  // namespace

ContentPlan PlanContent(const ContentSources& sources) {
    Planner planner(sources);
    ContentPlan plan;
    for (const CatalogueName& name : CatalogueNames()) {
        plan.sounds.push_back(planner.Plan(name));
    }
    // Taken only after the loop, because each call of Plan may add problems.
    plan.problems = planner.TakeProblems();
    return plan;
}

std::string_view LanguageName(ClipLanguage language) {
    return Facts(language).code;
}

}  // namespace tovik::content
