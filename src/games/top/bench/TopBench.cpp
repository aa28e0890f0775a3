// The busiest frame of the Top game, with the full content: the longest word's second turn, the
// top spinning, every creature talking and the first letter flying to its place in the word,
// all at once. The game's logic alone, and with the whole screen drawn by the software
// renderer, at 1920 x 1080. A 60 Hz frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Budget.h"
#include "bench/GameFrames.h"
#include "bench/GameInPlay.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/content/LevelData.h"
#include "src/games/top/GameManagerTop.h"
#include "src/games/top/LetterSound.h"
#include "src/games/top/Munchkin.h"
#include "src/games/top/TopHandle.h"
#include "src/menustack/MenuManager.h"
#include "src/root/MainManager.h"

namespace {

using tovik::GameManagerTop;
using tovik::TopState;

// "radio": five letters, the longest words the game has.
constexpr const char* kLongestLevel = "Tovik/Level/Top/TopLevel06";

GameManagerTop* Game() {
    return dynamic_cast<GameManagerTop*>(tovik::GameManagerBase::Instance());
}

bool InState(TopState state) {
    return Game() != nullptr && Game()->State() == state;
}

bool CreaturesTakeAPick() {
    return InState(TopState::Munchkin) && Game()->_munchkins.front()->IsInteractable();
}

// The child pulls the handle all the way down and lets go, as the input system reports it.
void PullHandle(tovik::TopHandle& handle) {
    const auto* camera = engine::ui::OrthographicCamera::Main();
    const engine::Vec3 at = handle.GetTransform().Position();
    const engine::Vec2 start = camera->WorldToScreen({at.x, at.y});
    const engine::Vec2 end{start.x, start.y - 600};
    handle.OnDragBegin({start, {}});
    handle.OnDrag({end, {}});
    handle.OnDragEnd({end, {}});
}

struct TopTurnInPlay : tovik::bench::GameInPlay {
    TopTurnInPlay() : GameInPlay("top") {
        if (!Started() || !RunUntil([] { return Game() != nullptr; })) {
            return;
        }
        Frames(60);
        tovik::MainManager::Instance()->SetLevelData(
            engine::assets::AssetDatabase::Current()->Load<tovik::LevelData>(kLongestLevel));
        // As the check and the level select do once they are through.
        tovik::MenuManager::Instance()->HideMenu({});
        if (!RunUntil([] { return InState(TopState::Spin); }, 1200)) {
            return;
        }
        PullHandle(*Game()->_topHandle);
        if (!RunUntil(CreaturesTakeAPick, 2400)) {
            return;
        }
        for (tovik::Munchkin* munchkin : Game()->_munchkins) {
            if (munchkin->IsCorrect()) {
                munchkin->_selectButton->OnClick.Raise();
            }
        }
        if (!RunUntil([] { return InState(TopState::Spin) && Game()->LetterIndex() == 1; }, 1200)) {
            return;
        }
        letter_ = Game()->Letters().front().Get();
        home_ = letter_->GetTransform().Position();
        Game()->_topHandle->_animator->SetBool("Spin", true);
    }
    bool Ready() const { return letter_ != nullptr; }

    void Step() {
        for (tovik::Munchkin* munchkin : Game()->_munchkins) {
            if (!munchkin->_animator->GetBool("Talk")) {
                munchkin->Talk(0);
            }
        }
        if (!letter_->IsPlacing()) {
            // To and fro between the top and its place in the word.
            away_ = !away_;
            letter_->Place(away_ ? Game()->_topHandle->GetLetterPosition() : home_);
        }
        Frames(1);
    }

    tovik::LetterSound* letter_ = nullptr;
    engine::Vec3 home_;
    bool away_ = false;
};

// With `draw`, the whole screen too.
void TopSpinAndCreatures(benchmark::State& state, bool draw) {
    tovik::bench::TimeGameFrames(state, draw, &TopTurnInPlay::Step,
                                 "the Top game did not reach its second letter");
}
BENCHMARK_CAPTURE(TopSpinAndCreatures, Logic, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TopSpinAndCreatures, WithRendering, true)->Unit(benchmark::kMicrosecond);
// A game scene's logic: under a millisecond; drawn whole by the software renderer at
// 1920 x 1080: a busy frame.
const tovik::bench::Budget kLogicBudget{"TopSpinAndCreatures/Logic", std::chrono::milliseconds{1}};
const tovik::bench::Budget kFrameBudget{"TopSpinAndCreatures/WithRendering",
                                        std::chrono::milliseconds{4}};

}  // namespace
