/*
 * Writes small JSON records into a temporary tree, loads each through a real asset database and
 * checks the SoundData that comes out. The fixture supplies the loading path, so a test states
 * only the fields it cares about. Between them the tests pin down how clips, clip lengths and
 * subtitle keys are chosen for a language and a variant.
 */
#include "src/audio/SoundData.h"

#include <gtest/gtest.h>

#include "engine/core/tests/TempFolder.h"

namespace tovik {
namespace {

class SoundDataTest : public ::testing::Test {
protected:
    // Runs once every member is built, so the kind is registered after database_ took kinds_ but
    // before the first load.
    SoundDataTest() { kinds_.Register<SoundData>("SoundData"); }

    // The file name is fixed, so a second call in one test would overwrite the first record.
    std::shared_ptr<const SoundData> Sound(const std::string& fields) {
        tree_.Write("sound.json", R"({"kind": "SoundData", )" + fields + "}");
        return database_.Load<SoundData>("sound");
    }

    engine::testing::TempFolder tree_;
    engine::assets::AssetKinds kinds_;
    engine::assets::AssetDatabase database_{tree_.Root(), kinds_};
};

TEST_F(SoundDataTest, ASpanishProfileHearsEnglishWhereThereIsNoSpanishClip) {
    // Language 34 reads the Spanish lists and 10 the English ones; this record has no Spanish
    // list, so both must give the English clip.
    const auto sound = Sound(R"("_name": "VO_BALLOONS_START", "_type": "VO",
                                "_clips_EN": ["en/start.ogg"])");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Name(), SoundName::VO_BALLOONS_START);
    EXPECT_EQ(sound->Type(), SoundType::VO);
    EXPECT_EQ(sound->GetClips(34), std::vector<ClipPath>{"en/start.ogg"});
    EXPECT_EQ(sound->GetClips(10), std::vector<ClipPath>{"en/start.ogg"});
    EXPECT_FALSE(sound->HaveSubtitle());
    EXPECT_EQ(sound->GetSubtitleKey(0), "");
}

TEST_F(SoundDataTest, EachLanguageGetsItsClipsAndEveryVariantASubtitleKey) {
    // Name and type are given as numbers here, where the test above gives them as text.
    const auto sound = Sound(R"("_name": 400, "_type": 2, "_loop": true,
        "_clips_EN": ["en/1.ogg", "en/2.ogg", "en/3.ogg"], "_clips_ES": ["es/1.ogg"],
        "_clipLengths_EN": [1.5, 2, 2.5], "_clipLengths_ES": [1.25],
        "_subtitleKeys": ["FIND_LETTER"])");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->Loop());
    EXPECT_EQ(sound->GetClips(34), std::vector<ClipPath>{"es/1.ogg"});
    EXPECT_EQ(sound->GetClips(10).size(), 3u);
    EXPECT_EQ(sound->GetClipLengths(34), std::vector<float>{1.25f});
    EXPECT_EQ(sound->GetClipLengths(10), (std::vector<float>{1.5f, 2.0f, 2.5f}));
    EXPECT_TRUE(sound->HaveSubtitle());
    // The list holds one key for three variants, so 1, 2 and even -1 must fall back to it.
    for (const int variant : {0, 1, 2, -1}) {
        EXPECT_EQ(sound->GetSubtitleKey(variant), "FIND_LETTER");
    }
}

}  // namespace
}  // namespace tovik
