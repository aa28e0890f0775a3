/*
 * Runs a real SoundManager on a headless audio system, with a catalogue of generated tones in a
 * temporary folder. The fixture writes the records, makes the database and the save folder
 * current, and only then adds the save manager and the sound manager to one object. Tests play
 * sounds by name, step the engine in sixtieths of a second and read the channels back. Announced
 * plays are gathered as text in played_, so a test can check both what is heard and what is
 * reported.
 */
#include "src/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/tests/TempFolder.h"
#include "src/audio/tests/SoundKinds.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A tone of `seconds` at 22050 Hz, so that clips have real lengths.
engine::audio::SampleBuffer Tone(double seconds) {
    engine::audio::SampleBuffer buffer{1, 22050, {}};
    // The length decides how long a channel stays busy: 0.5 s gives 11025 samples.
    buffer.samples.resize(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        // A sine at a quarter of full scale, 0.06 radians per sample, which is about 211 Hz at
        // this rate.
        buffer.samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.06f);
    }
    return buffer;
}

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        Entry("VO_BALLOONS_START", "VO", {{"en/start_a.wav", 1.0}, {"en/start_b.wav", 2.0}},
              {{"es/start.wav", 1.5}});
        Entry("VO_BALLOONS_FINISH", "VO", {{"en/finish.wav", 0.5}}, {});
        Entry("SFX_BALLOONS_POP", "SFX", {{"pop.wav", 0.2}}, {});
        Entry("MUSIC_GAME_BALLOONS", "Music", {{"balloons.wav", 4.0}}, {}, true);
        Entry("MUSIC_GAME_EAR", "Music", {{"ear.wav", 4.0}}, {}, true);
        // The catalogue files are already written at this point, and the managers are added only
        // after the database is current.
        engine::assets::AssetDatabase::SetCurrent(&database_);
        // Has to come before LoadData, so that profiles are read from the temporary folder and not
        // from the user's own data.
        engine::assets::SetPersistentDataFolder(data_.Root());

        engine::Scene& scene = engine_.Scenes().CreateScene("main");
        GameObject& root = scene.CreateObject("Managers");
        saves_ = &root.AddComponent<SaveGameManager>();
        saves_->LoadData();
        sounds_ = &root.AddComponent<SoundManager>();
        sounds_->OnSoundPlayed.Subscribe(
            [this](const SoundData& entry, float length, float, int variant, bool) {
                // One line per play, such as "VO_BALLOONS_FINISH 0 0.500000": name, variant, and
                // length with the six decimals of std::to_string.
                played_.push_back(std::string(EnumName(entry.Name())) + " " +
                                  std::to_string(variant) + " " + std::to_string(length));
            });
        // One frame passes after the subscription, so anything announced during it would show up
        // in played_ as well.
        Frames(1);
    }
    // database_ is destroyed right after this body, so the global pointer to it has to be cleared
    // first.
    ~SoundManagerTest() override { engine::assets::AssetDatabase::SetCurrent(nullptr); }

    using GameObject = engine::GameObject;

    // Writes the clips of one sound and the record that names them. Real file and recorded length
    // come from the same number, so the two agree. An empty language list becomes an empty JSON
    // array.
    void Entry(const std::string& name, const std::string& type,
               const std::vector<std::pair<std::string, double>>& english,
               const std::vector<std::pair<std::string, double>>& spanish, bool loop = false) {
        auto list = [this](const std::vector<std::pair<std::string, double>>& clips,
                           std::string& paths, std::string& lengths) {
            for (const auto& [path, seconds] : clips) {
                engine::audio::WriteWav16(content_.Root() / path, Tone(seconds));
                // Both strings grow in step, so a path and its length keep the same index: two
                // clips give "en/start_a.wav", "en/start_b.wav" beside 1.000000, 2.000000.
                paths += (paths.empty() ? "\"" : ", \"") + path + "\"";
                lengths += (lengths.empty() ? "" : ", ") + std::to_string(seconds);
            }
        };
        std::string en, enLengths, es, esLengths;
        // Clip paths such as en/start_a.wav lie in these folders, so they are made before any clip
        // is written.
        std::filesystem::create_directories(content_.Root() / "en");
        std::filesystem::create_directories(content_.Root() / "es");
        list(english, en, enLengths);
        list(spanish, es, esLengths);
        content_.Write("Resources/Data/Audio/" + name + ".json",
                       R"({"kind": "SoundData", "_name": ")" + name + R"(", "_type": ")" + type +
                           R"(", "_loop": )" + (loop ? "true" : "false") + R"(, "_clips_EN": [)" +
                           en + R"(], "_clipLengths_EN": [)" + enLengths + R"(], "_clips_ES": [)" +
                           es + R"(], "_clipLengths_ES": [)" + esLengths + "]}");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Step(kFrame);
        }
    }

    // A saved profile made current, with the given switches.
    std::shared_ptr<PlayerData> Profile(bool musicOn, int language = 10) {
        auto profile = std::make_shared<PlayerData>();
        // The id is fixed, so a test makes at most one profile this way.
        profile->SetUniqueId("0b7e7dee-87f3-4ab3-a4a4-2e1f9c0d5b11");
        profile->SetMusicOn(musicOn);
        profile->SetLanguage(language);
        saves_->UsersData().AddPlayer(profile);
        saves_->UsersData().SetCurrentPlayer(*profile);
        // Handed back so that a test can read the switches the sound manager stores in the
        // profile.
        return profile;
    }

    // Declaration order matters: the database needs the content folder and the audio system needs
    // the engine. Destruction runs the other way, so audio ends before the engine, and the folders
    // go last.
    engine::testing::TempFolder content_;
    engine::testing::TempFolder data_;
    engine::assets::AssetDatabase database_{content_.Root(), testing::SoundKinds()};
    engine::Engine engine_;
    engine::audio::AudioSystem audio_{
        engine_,
        [](engine::audio::Mixer& mixer) {
            return std::make_unique<engine::audio::HeadlessAudioOutput>(mixer);
        },
        std::make_unique<engine::audio::HeadlessMicrophone>()};
    // Borrowed pointers; the components belong to the object in the engine's scene.
    SaveGameManager* saves_ = nullptr;
    SoundManager* sounds_ = nullptr;
    std::vector<std::string> played_;
};

TEST_F(SoundManagerTest, AVoiceOverCutsTheOneBeforeAndEachPlayIsAnnounced) {
    // The entry has two English variants and the choice is random, so either index is right.
    const int first = sounds_->PlaySound(SoundName::VO_BALLOONS_START, 0, true);
    EXPECT_TRUE(first == 0 || first == 1);
    const auto startClip = sounds_->VOSource().Clip();
    EXPECT_EQ(sounds_->PlaySound(SoundName::VO_BALLOONS_FINISH, 0, true), 0);
    EXPECT_NE(sounds_->VOSource().Clip(), startClip);
    EXPECT_TRUE(sounds_->VOSource().IsPlaying());
    EXPECT_EQ(sounds_->CurrentVoiceover()->Name(), SoundName::VO_BALLOONS_FINISH);
    ASSERT_EQ(played_.size(), 2u);
    // Index 1 is the second play; its entry has a single clip, which makes variant and length
    // predictable.
    EXPECT_EQ(played_[1], "VO_BALLOONS_FINISH 0 0.500000");
    const float pitch = sounds_->VOSource().Pitch();
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.05f);
}

TEST_F(SoundManagerTest, ClipLengthsFollowTheVariantAndTheLanguage) {
    EXPECT_FLOAT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_START, 1), 2.0f);
    // Index 7 is past the two English clips, so variant 0 is measured: 1.0 s.
    EXPECT_FLOAT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_START, 7), 1.0f);
    EXPECT_FLOAT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_FINISH, 0), 0.5f);
    Profile(true, 34);
    // The Spanish list has one clip, so index 1 is past its end and variant 0 gives 1.5 s, not the
    // 2.0 s of the second English clip.
    EXPECT_FLOAT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_START, 1), 1.5f);
    EXPECT_FLOAT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_FINISH, 0), 0.5f)
        << "English where there is no Spanish clip";
}

TEST_F(SoundManagerTest, NothingPlaysForNoSoundAMissingEntryOrWithoutFocus) {
    EXPECT_EQ(sounds_->PlaySound(SoundName::NO_SOUND, 0, true), -1);
    // The name is a valid one, but the fixture writes no record for it.
    EXPECT_EQ(sounds_->PlaySound(SoundName::VO_EAR_START, 0, true), -1);
    EXPECT_EQ(sounds_->GetClipLength(SoundName::VO_EAR_START, 0), 0.0f);
    EXPECT_EQ(sounds_->GetClipLength(SoundName::NO_SOUND, 0), 0.0f);
    // What a play that played nothing gives names no variant to wait for.
    EXPECT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_START, -1), 0.0f);
    EXPECT_EQ(sounds_->GetClipLength(SoundName::VO_BALLOONS_START, -7), 0.0f);
    engine_.SetFocus(false);
    // This entry exists and played in the first test, so the lost focus alone accounts for the -1.
    EXPECT_EQ(sounds_->PlaySound(SoundName::VO_BALLOONS_FINISH, 0, true), -1);
    EXPECT_TRUE(played_.empty());
    EXPECT_FALSE(sounds_->VOSource().IsPlaying());
}

TEST_F(SoundManagerTest, EffectChannelsGrowOnlyWhenAllAreBusyAndAreReused) {
    // No frame passes between the plays, so no pop can end and each one needs a channel of its
    // own.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sounds_->PlaySound(SoundName::SFX_BALLOONS_POP, 0, true), 0);
    }
    EXPECT_EQ(sounds_->SFXAudioSources().size(), 5u);
    // 30 frames are 0.5 s, while a pop at the lowest pitch of 0.95 lasts about 0.21 s.
    Frames(30);  // every 0.2 s pop is over
    sounds_->PlaySound(SoundName::SFX_BALLOONS_POP, 0, true);
    sounds_->PlaySound(SoundName::SFX_BALLOONS_POP, 0, true);
    EXPECT_EQ(sounds_->SFXAudioSources().size(), 5u);
}

TEST_F(SoundManagerTest, TheSameMusicGoesOnAndAnotherFadesTheFirstOutAndItselfIn) {
    sounds_->PlaySound(SoundName::MUSIC_GAME_BALLOONS, 0, true);
    // A change of 0.5 at 0.5 s per 1.0 takes 0.25 s, or 15 frames; 17 leaves two to spare.
    Frames(17);  // the silent channel still fades out from 0.5 first: 0.25 s
    const auto balloons = sounds_->MusicSource().Clip();
    ASSERT_NE(balloons, nullptr);
    EXPECT_TRUE(sounds_->MusicSource().IsPlaying());
    Frames(17);  // and 0.25 s fades the new music in to 0.5
    EXPECT_FLOAT_EQ(sounds_->MusicSource().Volume(), 0.5f);

    sounds_->PlaySound(SoundName::MUSIC_GAME_BALLOONS, 0, true);
    // Long enough for a full fade-out of 15 frames, so a wrongly restarted music would show in the
    // clip or the volume.
    Frames(20);
    EXPECT_EQ(sounds_->MusicSource().Clip(), balloons) << "the playing music is not restarted";
    EXPECT_FLOAT_EQ(sounds_->MusicSource().Volume(), 0.5f);

    sounds_->PlaySound(SoundName::MUSIC_GAME_EAR, 0, true);
    // 8 frames are about 0.13 s, roughly half of the fade-out: the old clip is still on and
    // already quieter.
    Frames(8);
    EXPECT_EQ(sounds_->MusicSource().Clip(), balloons);
    EXPECT_LT(sounds_->MusicSource().Volume(), 0.5f);
    // Now 20 frames in, past the 15 of the fade-out, so the clip has been exchanged.
    Frames(12);
    EXPECT_NE(sounds_->MusicSource().Clip(), balloons);
    // 40 frames in all cover both fades, which take 30 together.
    Frames(20);
    EXPECT_FLOAT_EQ(sounds_->MusicSource().Volume(), 0.5f);
    EXPECT_FALSE(sounds_->IsFadingMusic());
}

TEST_F(SoundManagerTest, VolumesFollowTheProfileAndMusicOffStillPlaysSilently) {
    const auto profile = Profile(false);
    sounds_->SetSFXVolume(false);
    EXPECT_FALSE(profile->AudioOn());
    // The voice-over channel follows the sound switch, not the music switch.
    EXPECT_EQ(sounds_->VOSource().Volume(), 0.0f);
    sounds_->PlaySound(SoundName::MUSIC_GAME_BALLOONS, 0, true);
    // Music that is switched off still gets its clip and runs, only at volume 0, so switching it
    // on later needs no new play.
    Frames(30);
    EXPECT_TRUE(sounds_->MusicSource().IsPlaying());
    EXPECT_EQ(sounds_->MusicSource().Volume(), 0.0f);
    sounds_->SetMusicVolume(true);
    EXPECT_TRUE(profile->MusicOn());
    // No frame is stepped after the switch, so the volume must be set directly and not by a fade.
    EXPECT_FLOAT_EQ(sounds_->MusicSource().Volume(), 0.5f) << "audible at once";
}

TEST_F(SoundManagerTest, StoppingAVoiceOverAnnouncesItAndStopSoundTouchesOneEffect) {
    std::vector<const SoundData*> stopped;
    // Collects the entries themselves, so that the count tells whether a later stop was announced.
    sounds_->OnSoundStopped.Subscribe(
        [&stopped](const SoundData* entry) { stopped.push_back(entry); });
    sounds_->PlaySound(SoundName::VO_BALLOONS_FINISH, 0, true);
    sounds_->StopVoiceOver();
    EXPECT_FALSE(sounds_->VOSource().IsPlaying());
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0]->Name(), SoundName::VO_BALLOONS_FINISH);

    // Two plays in the same frame take two channels with the same clip.
    sounds_->PlaySound(SoundName::SFX_BALLOONS_POP, 0, true);
    sounds_->PlaySound(SoundName::SFX_BALLOONS_POP, 0, true);
    sounds_->StopSound(SoundName::SFX_BALLOONS_POP);
    // Only the first channel that plays the clip is stopped; the second pop goes on.
    EXPECT_FALSE(sounds_->SFXAudioSources()[0]->IsPlaying());
    EXPECT_TRUE(sounds_->SFXAudioSources()[1]->IsPlaying());
    EXPECT_EQ(stopped.size(), 1u) << "StopSound does not announce";
}

}  // namespace
}  // namespace tovik
