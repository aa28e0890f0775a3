// The busiest frame of the Faces game, with the full content: a book open on a page that is
// drawn anew every frame (every figure placed and its picture looked up), the question's faces
// pulsing over it, and ten leaves drifting across the room. The game's logic and animation
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Budget.h"
#include "bench/GameFrames.h"
#include "bench/GameInPlay.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/content/BookRecords.h"
#include "src/games/faces/GameManagerFaces.h"
#include "src/games/faces/Leaf.h"
#include "src/games/faces/LeafSpawner.h"
#include "src/games/faces/PagePicture.h"
#include "src/games/faces/UIEmotionQuestion.h"
#include "src/root/MainManager.h"

namespace {

constexpr int kLeavesInFlight = 10;

tovik::GameManagerFaces* Game() {
    return dynamic_cast<tovik::GameManagerFaces*>(tovik::GameManagerBase::Instance());
}

// The app in the Faces scene with the polar bear's book open.
class FacesReading : public tovik::bench::GameInPlay {
public:
    FacesReading() : GameInPlay("faces") {
        if (!Started() || !RunUntil([] { return Game() != nullptr; })) {
            return;
        }
        Frames(120);
        book_ = engine::assets::AssetDatabase::Current()->Load<tovik::BookData>(
            "Tovik/Book/BookPolarBrrr");
        tovik::MainManager::Instance()->SetBookData(book_);
        spawner_ = engine::Engine::Current().Scenes().FindObjectOfType<tovik::LeafSpawner>();
        RunUntil([] { return Game()->IsWaitingForNext(); });
        Game()->_emotionQuestion->Show("😊", "😢", tovik::SoundName::NO_SOUND);
    }

    bool Ready() const {
        return book_ != nullptr && spawner_ != nullptr && Game() != nullptr &&
               Game()->IsWaitingForNext();
    }

    void Frame() {
        tovik::GameManagerFaces& game = *Game();
        page_ = (page_ + 1) % book_->PageCount();
        game._bookPage->SetPicture(book_->GetPage(page_)->Sprite());
        engine::anim::Animator& question = *game._emotionQuestion->_animator;
        if (question.CurrentStateName() == "BaseLayer.Shown") {
            question.SetTrigger("Highlight");
        }
        int inFlight = 0;
        for (const tovik::Leaf* leaf : spawner_->Leaves()) {
            inFlight += leaf->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        for (; inFlight < kLeavesInFlight; ++inFlight) {
            spawner_->SpawnCloud(static_cast<float>(inFlight) * 90);
        }
        Frames(1);
    }

private:
    std::shared_ptr<const tovik::BookData> book_;
    tovik::LeafSpawner* spawner_ = nullptr;
    int page_ = 0;
};

void RunReadingFrames(benchmark::State& state, bool drawn) {
    tovik::bench::TimeGameFrames(state, drawn, &FacesReading::Frame,
                                 "the Faces game did not open its book");
}

void FacesReadingFrameLogicAndAnimation(benchmark::State& state) {
    RunReadingFrames(state, false);
}
BENCHMARK(FacesReadingFrameLogicAndAnimation)->Unit(benchmark::kMicrosecond);
// A game scene's logic and animation: well under a millisecond.
const tovik::bench::Budget kLogicBudget{"FacesReadingFrameLogicAndAnimation",
                                        std::chrono::milliseconds{1}};

void FacesReadingFrameWithRendering(benchmark::State& state) {
    RunReadingFrames(state, true);
}
BENCHMARK(FacesReadingFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080, within a 60 Hz frame. The
// leaves that face left are mirrored pictures, which that renderer copies the slow way.
const tovik::bench::Budget kFrameBudget{"FacesReadingFrameWithRendering", tovik::bench::kFrame};

}  // namespace
