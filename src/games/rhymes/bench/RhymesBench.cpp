// The busiest frame of the Rhymes game, with the full content: the follow-along ball on the
// longest rhyme of the youngest, the highlight moving on to the next word in every frame, so
// that each frame lays the paragraph out twice (before and after its masks), measures its word
// rectangles and places the reading screen for the way the device is held. The game's logic
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/GameFrames.h"
#include "bench/GameInPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/content/RhymeData.h"
#include "src/games/rhymes/DropRhymesToggle.h"
#include "src/games/rhymes/GameManagerRhymes.h"
#include "src/games/rhymes/RhymeListItem.h"

namespace {

// The app in the Rhymes scene, reading "Baa, Baa, Black Sheep" with the ball, its rhyming words
// hidden.
class RhymesFollowingAlong : public tovik::bench::GameInPlay {
public:
    RhymesFollowingAlong() : GameInPlay("rhymes") {
        if (!Started()) {
            return;
        }
        tovik::DropRhymesToggle::SetChecked(true);
        // The game started and its age groups faded in.
        RunUntil([] { return Game() != nullptr; });
        Frames(90);
        Game()->SelectAgeGroup12();
        RunUntil([] { return FirstEntry() != nullptr; }, 300);
        // A tap counts only once the list has faded in.
        Frames(70);
        if (auto* entry = FirstEntry()) {
            entry->_button->OnClick.Raise();
        }
        // Once the rhyme is open, and before the ball takes its timings: the ball glides on
        // towards its first word for as long as the benchmark runs.
        RunUntil([] { return Game()->CurrentRhyme() != nullptr; }, 300);
        if (Game()->CurrentRhyme() != nullptr) {
            Game()->CurrentRhyme()->SetTimings({1e6f});
        }
        RunUntil([this] { return Game()->IsReading() && !Game()->WordDetails().empty(); }, 300);
        Frames(60);
    }

    static tovik::GameManagerRhymes* Game() {
        return dynamic_cast<tovik::GameManagerRhymes*>(tovik::GameManagerBase::Instance());
    }
    static tovik::RhymeListItem* FirstEntry() {
        return engine::Engine::Current().Scenes().FindObjectOfType<tovik::RhymeListItem>(true);
    }
    bool Ready() const { return Game() != nullptr && Game()->IsReading(); }

    void Frame() {
        tovik::GameManagerRhymes& game = *Game();
        const auto& words = game.WordDetails();
        if (!words.empty()) {
            word_ = (word_ + 1) % words.size();
            const tovik::WordDetail detail = words[word_];
            game.ProcessBodyText(game.CurrentRhyme()->ParagraphCharacters(game.CurrentParagraph()),
                                 static_cast<int>(detail.first), static_cast<int>(detail.last));
        }
        Frames(1);
    }

private:
    std::size_t word_ = 0;
};

void RunReadingFrames(benchmark::State& state, bool drawn) {
    tovik::bench::TimeGameFrames(state, drawn, &RhymesFollowingAlong::Frame,
                                 "the Rhymes game did not begin reading");
    tovik::DropRhymesToggle::SetChecked(false);
}

void RhymesFollowAlongFrameLogic(benchmark::State& state) {
    RunReadingFrames(state, false);
}
BENCHMARK(RhymesFollowAlongFrameLogic)->Unit(benchmark::kMicrosecond);
// A game scene's logic: a small fraction of the frame.
const tovik::bench::Budget kLogicBudget{"RhymesFollowAlongFrameLogic",
                                        tovik::bench::kFrame / tovik::bench::kSmallFraction};

void RhymesFollowAlongFrameWithRendering(benchmark::State& state) {
    RunReadingFrames(state, true);
}
BENCHMARK(RhymesFollowAlongFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080.
const tovik::bench::Budget kFrameBudget{"RhymesFollowAlongFrameWithRendering",
                                        std::chrono::milliseconds{4}};

}  // namespace
