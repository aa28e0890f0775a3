/*
 * Runs whole content builds on small sources and checks the assets, clips, totals and log they
 * leave behind. The tests write texts, recipes or recordings, build, and then read the results
 * from the output folder, while the fakes tell which clips were really synthesized. Taking the
 * record of a fake also empties it, so tests that build more than once clear the records before
 * the build they want to observe. Several tests delete the cache or the whole output folder to
 * force clips to be made again.
 */
#include "app/tovik-content/ContentBuild.h"

#include <gtest/gtest.h>

#include <map>

#include "app/tovik-content/FileBytes.h"
#include "app/tovik-content/OggVorbis.h"
#include "app/tovik-content/tests/ContentBuildFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/OggReader.h"
#include "engine/audio/WavWriter.h"
#include "src/audio/SoundData.h"

namespace tovik::content::testing {
namespace {

// Lets encoded audio pass through the content folder's Write as a string. The string is built from
// a range, so zero bytes inside the audio do not cut it short.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

using nlohmann::json;

class ContentBuildTest : public ContentBuildFixture {
protected:
    // These sources yield three clips: an English and a Spanish voice-over and one effect.
    // MENU_PLAY is a text that belongs to no sound, so it must add nothing to the totals.
    void SpeakBalloons(const std::string& english, const std::string& spanish) {
        Write("localization/en.json", {{"VO_BALLOONS_START", english}, {"MENU_PLAY", "Play"}});
        Write("localization/es.json", {{"VO_BALLOONS_START", spanish}, {"MENU_PLAY", "Jugar"}});
        Write("sounds/recipes.json", {{"SFX_BALLOONS_POP", {{"hz", 300}}}});
    }
};

TEST_F(ContentBuildTest, EverySoundGetsAnAssetTheAppLoadsWithItsKindFromItsPrefix) {
    BuildCleanly();

    engine::assets::AssetKinds kinds;
    kinds.Register<SoundData>("SoundData");
    engine::assets::AssetDatabase database(Out(), kinds);
    const auto sounds = database.LoadAll<SoundData>("Data/Audio");
    // No source has been written, so this shows that a sound gets its asset even when there is
    // nothing to make a clip from.
    EXPECT_EQ(sounds.size(), CatalogueNames().size());
    EXPECT_EQ(database.Problems(), std::vector<engine::assets::ContentProblem>{});

    const struct {
        SoundName name;
        const char* path;
        SoundType type;
        bool loop;
    } cases[] = {
        {SoundName::MUSIC_GAME_EAR, "Resources/Data/Audio/MUSIC_GAME/MUSIC_GAME_EAR",
         SoundType::Music, true},
        {SoundName::SFX_BALLOONS_POP, "Resources/Data/Audio/SFX_BALLOONS/SFX_BALLOONS_POP",
         SoundType::SFX, false},
        {SoundName::VO_VOCABULARY_ICE_CREAM,
         "Resources/Data/Audio/VO_VOCABULARY/VO_VOCABULARY_ICE_CREAM", SoundType::VO, false},
    };
    for (const auto& expected : cases) {
        const auto sound = database.Load<SoundData>(expected.path);
        // Stops at a path that did not load, since the checks below read through the pointer.
        ASSERT_NE(sound, nullptr) << expected.path;
        EXPECT_EQ(sound->Name(), expected.name);
        EXPECT_EQ(sound->Type(), expected.type);
        EXPECT_EQ(sound->Loop(), expected.loop);
        EXPECT_FALSE(sound->HaveSubtitle()) << "no text, no subtitle";
        EXPECT_TRUE(sound->GetClips(10).empty()) << "nothing to make a clip from";
    }
}

TEST_F(ContentBuildTest, VoiceOversGetAClipPerLanguageAndEffectsOneThatSpanishSharesFromEnglish) {
    SpeakBalloons("Let's pop!", "¡A reventar!");
    BuildCleanly();

    const json voice = Asset("VO_BALLOONS_START");
    EXPECT_EQ(voice["_clips_EN"], json({"audio/en/VO_BALLOONS_START.ogg"}));
    EXPECT_EQ(voice["_clips_ES"], json({"audio/es/VO_BALLOONS_START.ogg"}));
    EXPECT_EQ(voice["_subtitleKeys"], json({"VO_BALLOONS_START"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(Out() / "audio/en/VO_BALLOONS_START.ogg"));
    EXPECT_TRUE(std::filesystem::is_regular_file(Out() / "audio/es/VO_BALLOONS_START.ogg"));

    const json effect = Asset("SFX_BALLOONS_POP");
    EXPECT_EQ(effect["_clips_EN"], json({"audio/SFX_BALLOONS_POP.ogg"}));
    // The Spanish list stays empty for a shared effect; the English clip is not listed a second
    // time. The lengths follow the clips, so they are empty too.
    EXPECT_EQ(effect["_clips_ES"], json::array());
    EXPECT_EQ(effect["_clipLengths_ES"], json::array());
    EXPECT_FALSE(std::filesystem::exists(Out() / "audio/es/SFX_BALLOONS_POP.ogg"));
    EXPECT_EQ(effect["_subtitleKeys"], json::array());

    // Each voice must have been given only the text of its own language, and only once.
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{"Let's pop!"});
    EXPECT_EQ(spanish_.TakeSpoken(), std::vector<std::string>{"¡A reventar!"});
}

// A letter's sound is an effect that the game plays on the effects channel, but it is a
// spoken sound, different in each language; a spinning top hums until the game stops it.
TEST_F(ContentBuildTest, AnEffectWithTextsIsSpokenPerLanguageAndALoopingRecipeMakesALoopingEntry) {
    // The same key in both language files is what makes this effect a spoken one; no recipe is
    // written for it.
    Write("localization/en.json", {{"SFX_GENERIC_LETTER_P", "puh"}});
    Write("localization/es.json", {{"SFX_GENERIC_LETTER_P", "pa"}});
    Write("sounds/recipes.json", {{"SFX_TOP_SPIN_LOOP", {{"hz", 440}, {"loop", true}}},
                                  {"SFX_TOP_SPIN_START", {{"hz", 300}}}});
    BuildCleanly();

    const json letter = Asset("SFX_GENERIC_LETTER_P");
    EXPECT_EQ(letter["_type"], "SFX");
    EXPECT_EQ(letter["_clips_EN"], json({"audio/en/SFX_GENERIC_LETTER_P.ogg"}));
    EXPECT_EQ(letter["_clips_ES"], json({"audio/es/SFX_GENERIC_LETTER_P.ogg"}));
    EXPECT_EQ(letter["_subtitleKeys"], json::array()) << "effects show no subtitle";
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{"puh"});
    EXPECT_EQ(spanish_.TakeSpoken(), std::vector<std::string>{"pa"});

    EXPECT_EQ(Asset("SFX_TOP_SPIN_LOOP")["_loop"], true);
    EXPECT_EQ(Asset("SFX_TOP_SPIN_START")["_loop"], false);
    // No recipe names this piece, so its looping comes from the kind of sound alone.
    EXPECT_EQ(Asset("MUSIC_GAME_TOP")["_loop"], true) << "music loops with or without a recipe";
}

TEST_F(ContentBuildTest, ARebuildMakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    SpeakBalloons("Let's pop!", "¡A reventar!");
    const BuildTotals first = BuildCleanly();
    // Two voice-overs and one effect, as SpeakBalloons writes them, all made from nothing in the
    // empty output folder.
    EXPECT_EQ(first.synthesized, 3);
    EXPECT_EQ(first.made, 3);
    EXPECT_NE(log_.str(), "");
    // Throws away what the first build recorded, so that the checks below see the second build
    // alone.
    english_.TakeSpoken();
    spanish_.TakeSpoken();
    recipes_.TakeRendered();

    const BuildTotals unchanged = BuildCleanly();
    EXPECT_EQ(unchanged.synthesized, 0);
    // The three clips are still accounted for, now as cached ones, while made stays at 0 because
    // no output had to be written again.
    EXPECT_EQ(unchanged.fromCache, 3);
    EXPECT_EQ(unchanged.made, 0);
    EXPECT_EQ(log_.str(), "") << "nothing to say when nothing changed";
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{});
    EXPECT_EQ(spanish_.TakeSpoken(), std::vector<std::string>{});
    EXPECT_EQ(recipes_.TakeRendered(), 0);

    // Only the English text differs, so one clip of the three is made again: the Spanish voice
    // stays silent and the effect keeps its clip.
    SpeakBalloons("Pop them all!", "¡A reventar!");
    const BuildTotals changed = BuildCleanly();
    EXPECT_EQ(changed.synthesized, 1);
    EXPECT_EQ(changed.made, 1);
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{"Pop them all!"});
    EXPECT_EQ(spanish_.TakeSpoken(), std::vector<std::string>{});

    // The cache lies inside the output folder. Without it all three clips are synthesized again,
    // although their sources are the same as before.
    std::filesystem::remove_all(Out() / "cache");
    EXPECT_EQ(BuildCleanly().synthesized, 3);

    // An empty object removes every Spanish text. The build must then delete the Spanish clip it
    // made earlier and also drop it from the asset, or the asset would point to a file that is
    // gone.
    Write("localization/es.json", json::object());
    BuildCleanly();
    EXPECT_FALSE(std::filesystem::exists(Out() / "audio/es/VO_BALLOONS_START.ogg"));
    EXPECT_EQ(Asset("VO_BALLOONS_START")["_clips_ES"], json::array());
}

TEST_F(ContentBuildTest, ABuildInSeveralProcessesMakesTheSameBytesAsOneInThisProcess) {
    Write("localization/en.json", {{"VO_BALLOONS_START", "Let's pop!"},
                                   {"VO_BALLOONS_FINISH", "All popped!"},
                                   {"MENU_PLAY", "Play"}});
    Write("localization/es.json", {{"VO_BALLOONS_START", "¡A reventar!"}});
    Write("sounds/recipes.json",
          {{"SFX_BALLOONS_POP", {{"hz", 300}}}, {"SFX_BALLOONS_MONKEY", {{"hz", 120}}}});
    // The reference build leaves processes_ at 0, which has the fakes of this process do the work.
    // It makes five clips: two English, one Spanish and two effects.
    const BuildTotals alone = BuildCleanly();
    const auto expected = EveryFile(Out());
    english_.TakeSpoken();
    recipes_.TakeRendered();

    // Takes the cache away with the rest of the output, so the second build cannot reuse anything
    // and has to create the folder again.
    std::filesystem::remove_all(Out());
    processes_ = 3;
    const BuildTotals together = BuildCleanly();
    EXPECT_EQ(together.synthesized, alone.synthesized);
    EXPECT_EQ(together.fromCache, 0);
    EXPECT_EQ(together.made, alone.made) << "made in the copies is made, not up to date";
    EXPECT_NE(log_.str().find("building the clips that changed"), std::string::npos) << log_.str();
    // Two of the texts written above are English voice-overs and MENU_PLAY is no sound, hence 2/2.
    EXPECT_NE(log_.str().find("  en 2/2"), std::string::npos) << "progress as the copies end";
    // A copy has memory of its own, so what its fakes record never reaches the fakes of this
    // process. Empty records here mean that no clip was synthesized by the test itself.
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{}) << "the copies spoke";
    EXPECT_EQ(recipes_.TakeRendered(), 0);
    ExpectSameFiles(EveryFile(Out()), expected);
}

TEST_F(ContentBuildTest, ARecordingReplacesTheSynthesizedClip) {
    SpeakBalloons("Let's pop!", "¡A reventar!");
    // Two channels at 16000 Hz with 4000 frames each: 4000 / 16000 = 0.25 seconds.
    engine::audio::SampleBuffer quarterSecond{2, 16000, std::vector<float>(2 * 4000)};
    for (std::size_t i = 0; i < quarterSecond.samples.size(); ++i) {
        // The samples of the two channels alternate, so i / 2 is the frame and both channels get
        // the same value. The wave climbs from 0 to 0.49 and starts over every 50 frames.
        quarterSecond.samples[i] = static_cast<float>(i / 2 % 50) / 100.0f;
    }
    content_.Write("audio/en/VO_BALLOONS_START.wav",
                   AsText(engine::audio::EncodeWav16(quarterSecond)));
    // A clip of an earlier build serves as an Ogg recording, which is shipped as it is.
    BuildCleanly();
    // Has to be read before the recording is put in place, while the file is still the clip made
    // from the recipe.
    const auto recordedPop = ReadFileBytes(Out() / "audio/SFX_BALLOONS_POP.ogg");
    ASSERT_TRUE(recordedPop);
    content_.Write("audio/SFX_BALLOONS_POP.ogg", AsText(*recordedPop));
    english_.TakeSpoken();
    spanish_.TakeSpoken();
    recipes_.TakeRendered();

    // A recording in stereo is mixed down: the app plays one channel.
    std::filesystem::copy_file(
        std::filesystem::path(TOVIK_CONTENT_TEST_FIXTURES) / "stereo-quarter-second.ogg",
        content_.Root() / "audio/MUSIC_GAME_EAR.ogg");

    // With the cache gone, a clip that still depended on a voice or a recipe would have to be
    // synthesized again and would show up in the counts.
    std::filesystem::remove_all(Out() / "cache");
    const BuildTotals totals = BuildCleanly();
    // The WAV voice-over, the Ogg effect and the stereo music are recordings; the Spanish
    // voice-over is the one clip left to synthesize.
    EXPECT_EQ(totals.recorded, 3);
    EXPECT_EQ(totals.synthesized, 1);
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{});
    EXPECT_EQ(spanish_.TakeSpoken(), std::vector<std::string>{"¡A reventar!"});
    EXPECT_EQ(recipes_.TakeRendered(), 0);
    EXPECT_FLOAT_EQ(Asset("VO_BALLOONS_START")["_clipLengths_EN"][0].get<float>(), 0.25f);
    // Equal bytes show that the recording was copied and not encoded a second time, which would
    // lose quality.
    EXPECT_EQ(ReadFileBytes(Out() / "audio/SFX_BALLOONS_POP.ogg"), recordedPop);
    std::string error;
    const auto music = engine::audio::ReadOggVorbisFacts(
        *ReadFileBytes(Out() / "audio/MUSIC_GAME_EAR.ogg"), error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(music->channels, 1);
    EXPECT_NEAR(music->seconds, 0.25, 0.001);

    // Removing the recording brings the text back into use. The English voice has to speak now,
    // because the recording was there from the first build on and no synthesized clip of this text
    // was ever cached.
    std::filesystem::remove(content_.Root() / "audio/en/VO_BALLOONS_START.wav");
    BuildCleanly();
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{"Let's pop!"});
}

TEST_F(ContentBuildTest, ARequiredEntryWithoutItsSourceStopsTheBuildNamingIt) {
    // One required prefix covers several entries, so the first two rows share it and look for
    // different faults in the same list of errors.
    const struct {
        const char* required;
        const char* fault;
    } cases[] = {
        {"VO_BALLOONS_", "VO_BALLOONS_FINISH: no Spanish clip: no text in localization/es.json"},
        {"VO_BALLOONS_", "VO_BALLOONS_TRY_THIS_BALLOON: no English clip"},
        {"SFX_BALLOONS_", "SFX_BALLOONS_MONKEY: no clip: no recipe in sounds/recipes.json"},
    };
    // The gaps are deliberate: FINISH has no Spanish text, TRY_THIS_BALLOON has no English one,
    // and no recipe is written for SFX_BALLOONS_MONKEY.
    Write("localization/en.json", {{"VO_BALLOONS_START", "Go"},
                                   {"VO_BALLOONS_FIND_LETTER", "A"},
                                   {"VO_BALLOONS_FINISH", "Done"}});
    Write("localization/es.json", {{"VO_BALLOONS_START", "Ya"},
                                   {"VO_BALLOONS_FIND_LETTER", "A"},
                                   {"VO_BALLOONS_TRY_THIS_BALLOON", "Este"}});
    Write("sounds/recipes.json", {{"SFX_BALLOONS_POP", {{"hz", 300}}}});
    for (const auto& expected : cases) {
        Write("sounds/required.json", json::array({expected.required}));
        const BuildOutcome outcome = Build();
        // Other entries under the same prefix may be reported as well, so the fault only has to be
        // among the errors.
        EXPECT_TRUE(std::ranges::any_of(
            outcome.errors,
            [&](const std::string& error) { return error.starts_with(expected.fault); }))
            << expected.fault << " not in " << ::testing::PrintToString(outcome.errors);
    }
    // Checked after all three builds: a missing source must be found before any synthesis starts,
    // even for entries whose sources are complete.
    EXPECT_EQ(english_.TakeSpoken(), std::vector<std::string>{}) << "stopped before speaking";
    EXPECT_EQ(recipes_.TakeRendered(), 0);
}

TEST_F(ContentBuildTest, AClipThatCannotBeMadeFailsTheBuildNamingIt) {
    // The recipe exists but lacks "hz", so planning has a source to work with and the fault
    // appears only when FakeRecipes renders it. The build puts the name of the entry before the
    // renderer's message.
    Write("sounds/recipes.json", {{"SFX_HARE_HOP", json::object()}});
    const BuildOutcome outcome = Build();
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"SFX_HARE_HOP: hz: missing"});
}

}  // namespace
}  // namespace tovik::content::testing
