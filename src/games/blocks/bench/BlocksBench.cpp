// The busiest frame of the Blocks game, with the full content: the shape phase of the longest
// level, its blocks on the floor under the board and one of them in the child's hand, knocking
// the others about. The game's logic and physics alone, and with the whole screen drawn by the
// software renderer, at 1920 x 1080. A 60 Hz frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/Budget.h"
#include "bench/GameFrames.h"
#include "bench/GameInPlay.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/GameManagerBlocks.h"
#include "src/games/blocks/ImageOption.h"
#include "src/menustack/MenuManager.h"
#include "src/root/MainManager.h"

namespace {

using tovik::GameManagerBlocks;

// The animals of year 5: eight words, five blocks.
constexpr const char* kLongestLevel = "Tovik/Level/Blocks/BlocksLevel17";

GameManagerBlocks* Game() {
    return dynamic_cast<GameManagerBlocks*>(tovik::GameManagerBase::Instance());
}

bool InShapePhase() {
    const GameManagerBlocks* game = Game();
    if (game == nullptr || game->Blocks().empty()) {
        return false;
    }
    for (const tovik::ColoredShape* block : game->Blocks()) {
        if (!block->IsDraggable()) {
            return false;
        }
    }
    return true;
}

// Every word found at the first tap, as a child who knows them all would.
void AnswerRight(GameManagerBlocks& game) {
    for (tovik::ImageOption* option : game.Options()) {
        if (game.Target() != nullptr && option->Sound() == game.Target()->Sound()) {
            option->_button->OnClick.Raise();
            return;
        }
    }
}

struct BlocksBoardInPlay : tovik::bench::GameInPlay {
    BlocksBoardInPlay() : GameInPlay("blocks") {
        if (!Started() || !RunUntil([] { return Game() != nullptr; })) {
            return;
        }
        Frames(60);
        tovik::MainManager::Instance()->SetLevelData(
            engine::assets::AssetDatabase::Current()->Load<tovik::LevelData>(kLongestLevel));
        // As the menu does once a child has chosen.
        tovik::MenuManager::Instance()->HideMenu({});
        for (int round = 0; round < 12 && !InShapePhase(); ++round) {
            RunUntil([] { return Game()->IsInitialized() || InShapePhase(); });
            AnswerRight(*Game());
            Frames(1);
        }
        RunUntil(InShapePhase);
        Frames(120);
        if (InShapePhase()) {
            held_ = Game()->Blocks().front();
            held_->OnDragBegin({Finger(0), {}});
        }
    }
    bool Ready() const { return held_ != nullptr; }

    // The held block sweeps to and fro along the floor, through the others.
    void Step() {
        held_->OnDrag({Finger(++frame_), {}});
        Frames(1);
    }

    static engine::Vec2 Finger(int frame) {
        const float phase = static_cast<float>(frame % 240) / 240.0f;
        const float x = phase < 0.5f ? phase * 2 : (1 - phase) * 2;
        return {200 + 1520 * x, 170};
    }

    tovik::ColoredShape* held_ = nullptr;
    int frame_ = 0;
};

// With `draw`, the whole screen too.
void BlocksShapePhase(benchmark::State& state, bool draw) {
    tovik::bench::TimeGameFrames(state, draw, &BlocksBoardInPlay::Step,
                                 "the Blocks game did not reach its shape phase");
}
BENCHMARK_CAPTURE(BlocksShapePhase, LogicAndPhysics, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BlocksShapePhase, WithRendering, true)->Unit(benchmark::kMicrosecond);
// A game scene's logic and physics: a small fraction of the frame; drawn whole by the software
// renderer at 1920 x 1080: a busy frame.
const tovik::bench::Budget kLogicBudget{"BlocksShapePhase/LogicAndPhysics",
                                        tovik::bench::kFrame / tovik::bench::kSmallFraction};
const tovik::bench::Budget kFrameBudget{"BlocksShapePhase/WithRendering",
                                        std::chrono::milliseconds{4}};

}  // namespace
