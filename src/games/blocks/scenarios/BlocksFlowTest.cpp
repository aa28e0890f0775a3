/*
 * Plays the blocks game from the home screen to the end of a level with scripted taps and drags,
 * then checks sounds, events, scores and the game's own counters. A full run goes through
 * OpenBlocks, ChooseFirstLevel, FindEveryPicture and PlaceEveryBlock in that order, since each
 * leaves the game where the next one starts. The helpers read the target word, the slots and the
 * block positions from the running game, so no test fixes which picture is right. In the scripts,
 * sounds and events are judged from the last `mark` on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/enums/EnumText.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/GameManagerBlocks.h"
#include "src/games/blocks/ImageOption.h"
#include "src/games/blocks/ShapeBoard.h"
#include "src/games/blocks/ShapeSlot.h"
#include "src/games/common/LevelSelectMenu.h"
#include "src/games/common/UILevelSelect.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The first year of the first row: the easiest animals, three pictures, so three rounds with
// blocks after rounds 1 and 3, and three mistakes allowed.
constexpr const char* kFirstSlot = "Menus/LevelSelect/Scroll/Grid/Living/Slots/Slot1";
// These must agree with the level behind kFirstSlot: FindEveryPicture taps exactly this many
// rounds, and the mistake test takes its pass and fail cases from the limit.
constexpr int kFirstLevelRounds = 3;
constexpr int kFirstLevelBlocks = 2;
constexpr int kFirstLevelFailuresMax = 3;

class BlocksFlowTest : public ScenarioTest {
protected:
    // From the home screen's tile to the level select, once it takes a touch.
    void OpenBlocks() {
        // Written before Launch, so the profile is already there when the app starts.
        SaveProfiles({ChildProfile("Ana", kAnaId)});
        Launch();
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_BLOCKS/PlayButton
            wait-until scene blocks within 7
            wait-until sound VO_BLOCKS_LETS_PRACTICE within 3
            wait-until menu LevelSelect within 15
        )");
        // The menu can be up before it takes touches, so the script's wait for LevelSelect is not
        // enough for the taps that follow.
        WaitForLevelSelectInput();
        // Subscribed only now, so that saves made on the way to the level select are not counted.
        SaveGameManager::Instance()->OnDataSaved.Subscribe([this] { ++saves_; });
    }

    static LevelSelectMenu* Menu() {
        return engine::Engine::Current().Scenes().FindObjectOfType<LevelSelectMenu>();
    }

    void WaitForLevelSelectInput() {
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(
            App().RunUntil([] { return Menu() != nullptr && Menu()->IsInitialized(); }, 30));
    }

    void ChooseFirstLevel() {
        Script(std::string("tap ") + kFirstSlot +
               "\nwait-until event GameStarted Game=GAME_BLOCKS Difficulty=10 within 3"
               // The menu takes touches until it has faded out.
               "\nwait-until menu none within 3");
    }

    // Looked up on each call, as some tests quit and launch the app again. It may be called only
    // while the blocks scene is loaded, because the cast result is dereferenced unchecked.
    GameManagerBlocks& Game() {
        return *dynamic_cast<GameManagerBlocks*>(GameManagerBase::Instance());
    }

    // Reads the flag that ShapeBoard::Show and Hide set, so it turns true when the board is told
    // to appear, not when its animation has finished.
    bool BoardShown() { return Game()._shapeBoard->_animator->GetBool("Show"); }

    // Until the round's pictures take taps.
    void WaitForRound() {
        ASSERT_TRUE(App().RunUntil([this] { return Game().IsInitialized(); }, 15));
    }

    // Comparing the match with `right` lets one loop serve both cases: true finds the active
    // option with the target's word, false the first active one with another word. Call it again
    // after a round changes, since the target may differ.
    std::string OptionPath(bool right) {
        for (const ImageOption* option : Game().Options()) {
            if (option->GetGameObject().ActiveSelf() &&
                (option->Sound() == Game().Target()->Sound()) == right) {
                return "Options/" + option->GetGameObject().Name();
            }
        }
        ADD_FAILURE() << "no such option";
        return "";
    }

    const std::string& RightOptionAnimation() {
        for (const ImageOption* option : Game().Options()) {
            if (option->Sound() == Game().Target()->Sound()) {
                return option->_animator->CurrentStateName();
            }
        }
        // Static because the function returns a reference, which must outlive the call.
        static const std::string kNone;
        return kNone;
    }

    void TapRightPicture() {
        // The wait comes before OptionPath, so the path is worked out from the new round's target
        // and not the last one's.
        WaitForRound();
        Script("tap " + OptionPath(true));
    }

    // Every round answered right at the first tap, until the board is down.
    void FindEveryPicture() {
        for (int round = 0; round < kFirstLevelRounds; ++round) {
            TapRightPicture();
        }
        // ShapeBoard::Show plays this sound and sets the flag in the same call, so the flag can be
        // checked straight after.
        Script("wait-until sound VO_BLOCKS_TOUCH_MOVE_BLOCKS within 15");
        ASSERT_TRUE(BoardShown());
        // The blocks settle on the floor and the board comes down.
        Script("wait 1.5");
    }

    // A shown slot that takes the block, or, with `matching` false, one that does not.
    const ShapeSlot* SlotFor(const ColoredShape& block, bool matching) {
        for (const ShapeSlot* slot : Game()._shapeBoard->Slots()) {
            // The same conditions as ShapeBoard::SlotUnder, less the finger, so a change to one
            // needs the other. With `matching` false, an occupied slot qualifies too, whatever its
            // shape.
            const bool takes = !slot->IsOccupied() && slot->GetSprite() == block.GetSprite() &&
                               slot->GetColor() == block.GetColor();
            if (slot->GetGameObject().ActiveInHierarchy() && takes == matching) {
                return slot;
            }
        }
        return nullptr;
    }

    // Picks the block up and lets go with the finger over `world`.
    void DragTo(const ColoredShape& block, engine::Vec2 world) {
        const auto* camera = engine::ui::OrthographicCamera::Main();
        const engine::Vec3 from = block.GetTransform().Position();
        const engine::Vec2 start = camera->WorldToScreen({from.x, from.y});
        const engine::Vec2 end = camera->WorldToScreen(world);
        // The script takes an offset in whole pixels, not a target. A block at pixel (300, 200)
        // bound for (450.4, 380) is dragged by "150 180".
        Script("drag Blocks/" + block.GetGameObject().Name() + " " +
               std::to_string(std::lround(end.x - start.x)) + " " +
               std::to_string(std::lround(end.y - start.y)));
    }

    void DragOnto(const ColoredShape& block, const ShapeSlot& slot) {
        const engine::Vec3 at = slot.GetTransform().Position();
        DragTo(block, {at.x, at.y});
    }

    void PlaceEveryBlock() {
        for (ColoredShape* block : Game().Blocks()) {
            // PlaceShape ends dragging for a placed block, so this passes over those and lets a
            // test call the helper with some blocks already in their slots.
            if (!block->IsDraggable()) {
                continue;
            }
            const ShapeSlot* slot = SlotFor(*block, true);
            ASSERT_NE(slot, nullptr);
            DragOnto(*block, *slot);
            // Shows that the board accepted the drop, since a miss leaves the block draggable.
            ASSERT_FALSE(block->IsDraggable()) << block->GetGameObject().Name() << " placed";
            Script("wait 1");
        }
    }

    int Score(GameSkill skill) const {
        return SaveGameManager::Instance()->CurrentPlayer()->GetScore(skill);
    }

    bool FirstLevelCompleted() {
        return SaveGameManager::Instance()->CurrentPlayer()->IsLevelCompleted(
            *Game().CurrentLevelData());
    }

    // OpenBlocks never clears this, so a test that opens the game more than once must set it back
    // to 0 before relying on it.
    int saves_ = 0;
};

TEST_F(BlocksFlowTest, ALevelPlayedRightScoresBothSkillsCompletesTheLevelAndEarnsItsStar) {
    OpenBlocks();
    Script(R"(
        expect sound MUSIC_GAME_BLOCKS
        expect no-sound VO_GENERIC_MORE_LEVELS
        expect sound VO_GENERIC_SHALL_WE_DO_NEXT
        expect inactive Menus/LevelSelect/Scroll/Grid/Living/Slots/Slot1/Stars
        expect inactive Options/Option0
    )");
    ChooseFirstLevel();
    // The counts below then cover the level alone, without the sounds of the level select.
    Script("mark");
    FindEveryPicture();
    EXPECT_EQ(Game().Blocks().size(), static_cast<std::size_t>(kFirstLevelBlocks));
    EXPECT_EQ(Game().Round(), kFirstLevelRounds);
    Script(R"(
        expect sound SFX_GENERIC_SUCCESS count 3
        expect no-sound VO_GENERIC_MISTAKE
        expect inactive Options/Option0
        expect sound SFX_BLOCKS_KNOCK
    )");
    // Both blocks must land at the first try, as the test later expects no shape mistakes.
    PlaceEveryBlock();
    Script(R"(
        expect sound SFX_BLOCKS_PLACE count 2
        wait-until event LevelCompleted Game=GAME_BLOCKS Success=True Difficulty=10 within 20
    )");
    // Counted from OpenBlocks on, so the whole level, rounds and blocks together, may save only
    // once.
    EXPECT_EQ(saves_, 1) << "one save at the end of the level";
    EXPECT_EQ(Score(GameSkill::IdentifyingPictures), 1);
    EXPECT_EQ(Score(GameSkill::MatchingShapesAndPatterns), 1);
    EXPECT_TRUE(FirstLevelCompleted());
    EXPECT_EQ(Game().ShapeMistakes(), 0);
    // No intro the second time: the level select comes straight after the outro.
    Script(std::string(R"(
        mark
        wait-until menu LevelSelect within 3
        wait-until sound VO_GENERIC_SHALL_WE_DO_NEXT within 30
        expect no-sound VO_BLOCKS_LETS_PRACTICE
        expect sound VO_GENERIC_MORE_LEVELS
        expect sound VO_GENERIC_BLUE
        expect sound VO_GENERIC_AT_AGE
        expect no-event GameStarted
        expect active )") +
           kFirstSlot + "/Stars");
}

TEST_F(BlocksFlowTest, OnlyTheFirstYearIsOpenAtFirstAndAChildWhoDoesNotTouchIsReminded) {
    OpenBlocks();
    const auto slot = [](int year) {
        return engine::Engine::Current()
            .Scenes()
            .FindObject(std::string("Menus/LevelSelect/Scroll/Grid/Living/Slots/Slot") +
                        std::to_string(year))
            ->GetComponent<UILevelSelect>();
    };
    EXPECT_FALSE(slot(1)->IsLocked());
    for (int year = 2; year <= 5; ++year) {
        EXPECT_TRUE(slot(year)->IsLocked()) << year;
    }
    // The waits bracket a reminder every 20 seconds: silence at 1 + 18.5 = 19.5, one reminder by
    // 20.5 and a second by 40.5. The tap on the locked second year must start no game.
    Script(R"(
        mark
        tap Menus/LevelSelect/Scroll/Grid/Living/Slots/Slot2
        wait 1
        expect menu LevelSelect
        expect no-event GameStarted
        wait 18.5
        expect no-sound VO_GENERIC_TOUCH_LEVEL
        wait 1
        expect sound VO_GENERIC_TOUCH_LEVEL count 1
        wait 20
        expect sound VO_GENERIC_TOUCH_LEVEL count 2
    )");
}

// Without a level the game has nothing to show: the level select's back leads home.
TEST_F(BlocksFlowTest, BackOnTheLevelSelectLeadsHome) {
    OpenBlocks();
    Script(R"(
        tap Menus/LevelSelect/BackButton
        wait-until scene main within 5
        wait-until menu Main within 5
        expect no-event GameStarted
    )");
}

TEST_F(BlocksFlowTest, ARoundWithoutATouchAsksAgainThenSaysTheWordEveryHalfMinute) {
    OpenBlocks();
    ChooseFirstLevel();
    WaitForRound();
    // The script names a sound by its enum name, so the target's word can be waited for whichever
    // one it is.
    const std::string word(EnumName(Game().Target()->Sound()));
    // The second mark drops whatever is heard in the round's first second, so the word counts only
    // when a reminder says it. The question must be absent 28.5 seconds after that mark and
    // present at 29.5, with the word following it; 31 seconds more bring the second question.
    Script("mark\nwait 1\nmark" + std::string(R"(
        wait 28.5
        expect no-sound VO_BLOCKS_CAN_YOU_FIND
        wait 1
        expect sound VO_BLOCKS_CAN_YOU_FIND count 1
        expect no-sound )") +
           word + "\nwait-until sound " + word + " within 5" + R"(
        wait 31
        expect sound VO_BLOCKS_CAN_YOU_FIND count 2
    )");
    // Waiting is not a wrong answer.
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(BlocksFlowTest, WrongTapsUpToFailuresMaxStillSucceedAndOneMoreFails) {
    // Runs the whole level twice, with 3 and then 4 wrong taps, one on each side of the limit.
    for (const int mistakes : {kFirstLevelFailuresMax, kFirstLevelFailuresMax + 1}) {
        SCOPED_TRACE(mistakes);
        OpenBlocks();
        ChooseFirstLevel();
        Script("mark");
        // All the wrong taps fall in the first round. `mistake` is the number already made, so no
        // hint is expected at 0 and 1, and one is expected at 2 and 3.
        for (int mistake = 0; mistake < mistakes; ++mistake) {
            // A wrong tap's routine makes the game deaf to further taps, so each one waits until
            // the round takes input again.
            WaitForRound();
            Script("wait 0.1");
            // The hint comes from the second wrong tap of a round on, when its routine ends.
            EXPECT_EQ(RightOptionAnimation() == "BaseLayer.Hint", mistake >= 2)
                << mistake << " wrong";
            Script("tap " + OptionPath(false));
        }
        EXPECT_EQ(Game().Mistakes(), mistakes);
        Script("expect sound VO_GENERIC_MISTAKE count " + std::to_string(mistakes));
        // The first round is still open after the wrong taps, so all three right answers are still
        // to come.
        FindEveryPicture();
        PlaceEveryBlock();
        const bool success = mistakes <= kFirstLevelFailuresMax;
        Script(std::string("wait-until event LevelCompleted Success=") +
               (success ? "True" : "False") + " within 20");
        EXPECT_EQ(FirstLevelCompleted(), success);
        // Each skill is scored on its own: the fourth mistake costs the picture point but not the
        // one for shapes.
        EXPECT_EQ(Score(GameSkill::IdentifyingPictures), success ? 1 : 0);
        EXPECT_EQ(Score(GameSkill::MatchingShapesAndPatterns), 1) << "the shapes went right";
        Quit();
        // The first pass completes the level and earns points. Without this the second pass would
        // start from that progress, and its checks for an uncompleted level and a score of 0 would
        // fail.
        std::filesystem::remove_all(data_.Root() / "players");
        saves_ = 0;
    }
}

TEST_F(BlocksFlowTest, TapsDuringARightOrAWrongAnswersRoutineAreIgnored) {
    OpenBlocks();
    ChooseFirstLevel();
    WaitForRound();
    // Both paths are taken before any tap, so the later taps aim at this round's pictures while
    // its routine runs.
    const std::string right = OptionPath(true);
    const std::string wrong = OptionPath(false);
    // Only the first tap may count. The repeat, the wrong tap at once and the wrong tap 0.2
    // seconds later all fall within the right answer's routine.
    Script("mark\ntap " + right + "\ntap " + right + "\ntap " + wrong + "\nwait 0.2\ntap " + wrong);
    EXPECT_EQ(Game().Blocks().size(), 1u) << "round 1 makes one block";
    EXPECT_EQ(Game().Mistakes(), 0);
    Script("expect sound SFX_GENERIC_SUCCESS count 1\nexpect no-sound VO_GENERIC_MISTAKE");
    WaitForRound();
    EXPECT_EQ(Game().Round(), 2) << "the next round came as usual";

    // While a wrong answer is told off, the cards still show and still take taps.
    const std::string secondRight = OptionPath(true);
    const std::string secondWrong = OptionPath(false);
    Script(
        "mark\ntap " + secondWrong + "\nwait 0.2\ntap " + secondRight + "\ntap " + secondWrong +
        "\nwait 1\nexpect no-sound SFX_GENERIC_SUCCESS\nexpect sound VO_GENERIC_MISTAKE count 1");
    EXPECT_EQ(Game().Mistakes(), 1);
    // The right tap during the routine neither ended the round nor made a second block.
    EXPECT_EQ(Game().Round(), 2);
    EXPECT_EQ(Game().Blocks().size(), 1u);
}

TEST_F(BlocksFlowTest, ABoardWithFewerSlotsThanTheLevelHasBlocksGetsNoBlockItCannotTake) {
    // Scenes whose board holds one block, or none, for a level that makes two.
    for (const std::size_t slots : {1u, 0u}) {
        SCOPED_TRACE(slots);
        OpenBlocks();
        // Shortened before a level is chosen, so the game sets it up on the smaller board. The
        // list holds plain pointers, so the slot objects themselves remain in the scene.
        Game()._shapeBoard->_boardSlots.resize(slots);
        ChooseFirstLevel();
        if (slots > 0) {
            FindEveryPicture();
            PlaceEveryBlock();
        } else {
            // With no slots there are no blocks to place, so this only taps the pictures;
            // FindEveryPicture would also wait for the board to show.
            for (int round = 0; round < kFirstLevelRounds; ++round) {
                TapRightPicture();
            }
        }
        EXPECT_EQ(Game().Blocks().size(), slots);
        Script("wait-until event LevelCompleted Success=True within 20");
        Quit();
        std::filesystem::remove_all(data_.Root() / "players");
    }
}

TEST_F(BlocksFlowTest, ABlockDroppedOnTheWrongOutlineOrOnNothingIsThrownBackAndCounted) {
    OpenBlocks();
    ChooseFirstLevel();
    FindEveryPicture();
    const auto blocks = Game().Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    ColoredShape& first = *blocks[0];
    ColoredShape& second = *blocks[1];
    // A slot that does not take the first block: the second's when they differ; else the
    // first's own once the second sits in it, since a taken slot takes no other block.
    if (SlotFor(first, false) == nullptr) {
        DragOnto(second, *SlotFor(second, true));
        ASSERT_FALSE(second.IsDraggable());
    }
    // Asked again, because placing the second block above may have just made its slot the wrong
    // one.
    const ShapeSlot* wrong = SlotFor(first, false);
    ASSERT_NE(wrong, nullptr);
    // Either 0 or 1, depending on whether the second block had to be placed first, so the later
    // check compares with this and not with a fixed number.
    const int placed = Game().PlacedShapes();
    DragOnto(first, *wrong);
    EXPECT_EQ(Game().ShapeMistakes(), 1);
    EXPECT_TRUE(first.IsDraggable()) << "it can be dragged again";
    Script("wait 1");
    // Above the board: nothing there.
    DragTo(first, {0, 4.4f});
    // A drop on no slot at all counts just like one on the wrong slot.
    EXPECT_EQ(Game().ShapeMistakes(), 2);
    EXPECT_EQ(Game().PlacedShapes(), placed);
    Script("wait 2");
    // The first block must still fit its own slot after two misses; the second is skipped if it is
    // already placed.
    PlaceEveryBlock();
    Script("wait-until event LevelCompleted Success=True within 20");
    EXPECT_EQ(Score(GameSkill::MatchingShapesAndPatterns), 1)
        << "two misses are within the shape level's allowance";
}

}  // namespace
}  // namespace tovik::testing
