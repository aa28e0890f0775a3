#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/enums/Gender.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/scenes/MicrophoneCheckScene.h"
#include "src/shell/RealSpeech.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/speech/SpeechRecognitionManager.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "1e7d4c2b-8a9f-4b3e-9c6d-5f2a0b8e7d14";

struct Hearing {
    const char* what;
    SystemLanguage language;
    // The `say` line for each listening attempt, said once the recognizer records; none for
    // silence.
    std::string said;
    bool passes;
};

void PrintTo(const Hearing& hearing, std::ostream* out) {
    *out << hearing.what;
}

// The microphone check through the whole app with the device's own recognizer, which hears what
// the headless microphone is told: the child's hello passes, silence and noise do not.
class MicrophoneCheckHearingTest : public ScenarioTest,
                                   public ::testing::WithParamInterface<Hearing> {
protected:
    void SetUp() override {
        speech_ = DeviceSpeech(engine::speech::PocketsphinxRecognizer::Pace::Lockstep);
        auto ana = ChildProfile("Ana", kAnaId);
        ana->SetLanguage(static_cast<int>(GetParam().language));
        SaveProfiles({ana});
        Launch();
        Script("wait-until menu Main within 3");
        MainManager::Instance()->OnPreflightResult.Subscribe(
            [this](bool success) { results_.push_back(success); });
    }

    // Until the check listens for the hello; false once it has reported instead.
    bool UntilListening() {
        return App().RunUntil(
                   [&] { return !results_.empty() || App().GetApp().Speech().IsRecording(); },
                   60) &&
               results_.empty();
    }

    std::vector<bool> results_;
};

TEST_P(MicrophoneCheckHearingTest, PassesOnlyWhenTheChildSaysHello) {
    const Hearing& hearing = GetParam();
    LoadingManager::LoadWithLoadingScene(std::string(kMicrophoneCheckSceneName),
                                         std::string(GameConstants::MAIN_SCENE));
    ArriveIn(kMicrophoneCheckSceneName);
    for (int attempt = 0; attempt < 2 && UntilListening(); ++attempt) {
        if (!hearing.said.empty()) {
            Script(hearing.said);
        }
        ASSERT_TRUE(App().RunUntil([&] { return !App().GetApp().Speech().IsRecording(); }, 30));
    }
    Script("wait-until menu none within 30");
    ArriveIn("main");
    EXPECT_EQ(results_, std::vector<bool>{hearing.passes});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MicrophoneCheckHearingTest,
    ::testing::Values(
        Hearing{"English hello", SystemLanguage::English, "say text hello language English", true},
        Hearing{"English silence", SystemLanguage::English, "", false},
        Hearing{"English noise", SystemLanguage::English, "say noise 2 level 0.3", false},
        Hearing{"Spanish hola", SystemLanguage::Spanish, "say text hola language Spanish", true},
        Hearing{"Spanish silence", SystemLanguage::Spanish, "", false},
        Hearing{"Spanish noise", SystemLanguage::Spanish, "say noise 2 level 0.3", false}));

}  // namespace
}  // namespace tovik::testing
