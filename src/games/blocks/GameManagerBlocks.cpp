/*
 * Runs the game as a chain of events and routines. A chosen level enters SetupLevel, which clears
 * the counts and asks the first question through PlayNextRound. Each accepted tap starts
 * HandleSuccess or HandleFailure; success leads to the next question, or to BeginShapePhase once
 * no words remain. From there the board's events count placements and misses until the last block
 * is placed and EndGame records the scores. _isInitialized is the gate: taps and the idle prompt
 * count only while it is true, which is while a question is open.
 */
#include "src/games/blocks/GameManagerBlocks.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/content/SkillData.h"
#include "src/content/StageData.h"
#include "src/games/blocks/BlockRules.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/ImageOption.h"
#include "src/games/blocks/ShapeBoard.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

namespace tovik {

void GameManagerBlocks::Wire(Parts parts) {
    _imageOptions = std::move(parts.imageOptions);
    _shapeTemplate.emplace(std::move(parts.shapeTemplate));
    _shapeParent = parts.shapeParent;
    _shapeBoard = parts.shapeBoard;
    CheckWired("GameManagerBlocks");
}

std::vector<std::string_view> GameManagerBlocks::MissingReferences() const {
    // An empty list counts as missing, and so does a list with one null entry, because later code
    // dereferences the options unchecked.
    const bool optionsSet =
        !_imageOptions.empty() &&
        std::find(_imageOptions.begin(), _imageOptions.end(), nullptr) == _imageOptions.end();
    // The check only looks for null, so any non-null pointer, here this object's own, marks the
    // options as set.
    return Unset({{"_gameData", _gameData.get()},
                  {"_imageOptions", optionsSet ? this : nullptr},
                  {"_shapeTemplate", _shapeTemplate ? &*_shapeTemplate : nullptr},
                  {"_shapeParent", _shapeParent},
                  {"_shapeBoard", _shapeBoard}});
}

namespace {

void Stop(SoundName sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(sound);
    }
}

// Null when there is no save manager as well as when it has no player. Callers then use a score of
// 0 and record nothing.
std::shared_ptr<PlayerData> CurrentPlayer() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    return saves != nullptr ? saves->CurrentPlayer() : nullptr;
}

GameSkill SkillOf(const StageData& stage) {
    return stage.Skill() != nullptr ? stage.Skill()->SkillType() : GameSkill{};
}

// The list must not be empty. The upper bound is taken as exclusive, so three items give an index
// from 0 to 2. The result refers into the caller's list and lasts only as long as that entry does.
template <class Item>
const Item& RandomEntry(const std::vector<Item>& items) {
    return items[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// Entries whose block has been destroyed are skipped, so this can be shorter than _coloredShapes
// and its positions need not match slot numbers.
std::vector<ColoredShape*> GameManagerBlocks::Blocks() const {
    std::vector<ColoredShape*> blocks;
    for (const auto& block : _coloredShapes) {
        if (ColoredShape* live = block.Get()) {
            blocks.push_back(live);
        }
    }
    return blocks;
}

void GameManagerBlocks::Start() {
    GameManagerBase::Start();
    for (ImageOption* option : _imageOptions) {
        option->GetGameObject().SetActive(false);
        option->OnSelected.Subscribe(*this,
                                     [this](ImageOption& chosen) { HandleOptionSelected(chosen); });
    }
    if (_shapeBoard != nullptr) {
        _shapeBoard->OnShapePlaced.Subscribe(*this, [this](ColoredShape&) { HandleShapePlaced(); });
        _shapeBoard->OnSlotMissed.Subscribe(*this, [this] { HandleShapeMissed(); });
    }
    // Stays null when the game has fewer than two stages. The level then makes no blocks, and only
    // picture naming is scored.
    if (_gameData != nullptr && _gameData->Stages().size() > SHAPE_STAGE_INDEX) {
        _shapeStageData = _gameData->Stages()[SHAPE_STAGE_INDEX].get();
    }
    if (MainManager* main = MainManager::Instance()) {
        main->OnLevelSelected.Subscribe(
            *this, [this](const std::shared_ptr<const LevelData>& level) { SetupLevel(level); });
    }
}

void GameManagerBlocks::Reset() {
    StartRoutine(StartSequence());
}

engine::Routine GameManagerBlocks::StartSequence() {
    _remainingSounds.clear();
    _round = 0;
    DisplayImages(false);
    if (!_playedIntro && _gameData != nullptr) {
        // Marked before the wait, so a later Reset goes straight to the menu even if this routine
        // was cut short.
        _playedIntro = true;
        Play(_gameData->IntroAudio());
        co_await engine::WaitSeconds(ClipLength(_gameData->IntroAudio()));
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::LevelSelect, _gameData);
    }
}

void GameManagerBlocks::SetupLevel(const std::shared_ptr<const LevelData>& levelData) {
    if (levelData == nullptr) {
        return;
    }
    _currentLevel = levelData;
    _shapeLevel = nullptr;
    _currentShapeData = nullptr;
    if (_shapeStageData != nullptr) {
        const auto player = CurrentPlayer();
        // The shape level follows the player's own score in the shape skill, not the level picked
        // in the menu.
        const int score = player != nullptr ? player->GetScore(SkillOf(*_shapeStageData)) : 0;
        _shapeLevel = _shapeStageData->GetLevelData(score);
        std::vector<std::shared_ptr<const ColoredShapeData>> shapes;
        for (const auto& parameter : _shapeLevel->Parameters()) {
            if (auto shape = std::dynamic_pointer_cast<const ColoredShapeData>(parameter)) {
                shapes.push_back(std::move(shape));
            }
        }
        if (!shapes.empty()) {
            // One record is drawn for the whole level, so all its blocks take their sprites and
            // colours from the same two lists.
            _currentShapeData = RandomEntry(shapes);
        }
    }
    _possibleSounds.clear();
    for (const auto& parameter : _currentLevel->Parameters()) {
        if (auto picture = std::dynamic_pointer_cast<const ImageSoundData>(parameter)) {
            _possibleSounds.push_back(std::move(picture));
        }
    }
    // _possibleSounds stays whole to supply wrong answers, while _remainingSounds shrinks by one
    // word a round.
    _remainingSounds = _possibleSounds;
    _mistakes = 0;
    _shapeMistakes = 0;
    _placedShapes = 0;
    // Keeps taps and the idle prompt shut out until PlayNextRound has a question ready.
    _isInitialized = false;
    if (_shapeBoard != nullptr) {
        _shapeBoard->Reset();
    }
    // Emptying the list also restarts block numbering at 0, in step with the slots of the board
    // just reset.
    ClearColoredShapes();
    LogGameStarted();
    PlayNextRound();
}

// Hiding switches the objects off at once, without the animated Hide that HandleSuccess uses for
// wrong pictures.
void GameManagerBlocks::DisplayImages(bool isActive) {
    for (ImageOption* option : _imageOptions) {
        option->GetGameObject().SetActive(isActive);
        if (isActive) {
            option->Show();
        }
    }
}

void GameManagerBlocks::PlayNextRound() {
    if (_remainingSounds.empty() || _imageOptions.empty()) {
        return;
    }
    DisplayImages(true);
    if (_shapeBoard != nullptr) {
        _shapeBoard->Hide();
    }
    const auto pick = static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_remainingSounds.size())));
    _nextSound = _remainingSounds[pick];
    // The drawn word is removed, so a level of five words asks five questions and repeats no
    // entry.
    _remainingSounds.erase(_remainingSounds.begin() + static_cast<std::ptrdiff_t>(pick));

    std::vector<SoundName> sounds;
    std::size_t target = 0;
    // sounds runs parallel to _possibleSounds, so target and the indices that come back from
    // AssignOptions can be used on either list.
    for (std::size_t index = 0; index < _possibleSounds.size(); ++index) {
        sounds.push_back(_possibleSounds[index]->Sound());
        if (_possibleSounds[index] == _nextSound) {
            target = index;
        }
    }
    const auto targetOption = static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_imageOptions.size())));
    // Each entry is the index of a word for the option at that position, or empty. If assigned[1]
    // holds 4, the second option shows _possibleSounds[4].
    const auto assigned =
        AssignOptions(sounds, target, targetOption, _imageOptions.size(), engine::Random::Shared());
    for (std::size_t index = 0; index < _imageOptions.size(); ++index) {
        ImageOption& option = *_imageOptions[index];
        if (!assigned[index]) {
            // The level has too few words to fill every option.
            option.GetGameObject().SetActive(false);
            continue;
        }
        const auto& picture = _possibleSounds[*assigned[index]];
        option.Setup(picture);
        option.SetSprite(picture->Sprite());
    }
    Play(_nextSound->Sound(), kWordDelay);
    _roundMistakes = 0;
    _timeout = 0;
    _isInitialized = true;
    // Raised after the question is set up, so _round is 1 while the first question is open, and
    // that is the number RoundMakesBlock receives.
    ++_round;
}

void GameManagerBlocks::HandleOptionSelected(ImageOption& option) {
    // A routine of a previous tap still runs: a second tap could add a second block for the
    // round, one the board has no slot for, or count a mistake after the right answer.
    if (!_isInitialized || _nextSound == nullptr) {
        return;
    }
    StopAllRoutines();
    // Sounds are compared, not records, so two pictures with the same word are both right.
    if (option.Sound() == _nextSound->Sound()) {
        StartRoutine(HandleSuccess(option));
    } else {
        StartRoutine(HandleFailure(option));
    }
}

engine::Routine GameManagerBlocks::HandleSuccess(ImageOption& option) {
    _isInitialized = false;
    const SoundName word = _nextSound->Sound();
    Stop(word);
    Play(SoundName::SFX_GENERIC_SUCCESS);
    Play(SoundName::VO_GENERIC_SUCCESS);
    option.HandleSuccess();
    for (ImageOption* other : _imageOptions) {
        if (other != &option) {
            other->Hide();
        }
    }
    // Must run before PlayNextRound, while _nextSound is still the word just found, because the
    // new block is set up with that record.
    if (RoundMakesBlock(_round)) {
        CreateColoredShape();
    }
    co_await engine::WaitSeconds(ClipLength(SoundName::VO_GENERIC_SUCCESS) + kPraisePause);
    Play(word);
    co_await engine::WaitSeconds(ClipLength(word) + kPraisePause);
    if (!_remainingSounds.empty()) {
        PlayNextRound();
    } else {
        BeginShapePhase();
    }
}

void GameManagerBlocks::BeginShapePhase() {
    const std::vector<ColoredShape*> blocks = Blocks();
    // Blocks have been lying on the floor undraggable since Setup; this is the one place that
    // frees them for the finger.
    for (ColoredShape* block : blocks) {
        block->SetDraggable(true);
    }
    DisplayImages(false);
    if (blocks.empty()) {
        // Nothing to place: the board would wait for ever.
        StartRoutine(EndGame(0));
        return;
    }
    if (_shapeBoard != nullptr) {
        _shapeBoard->Show();
    }
}

// Taps stay closed until the correction has been spoken in full. The word is then repeated and the
// same question opens again, with the idle timer back at zero.
engine::Routine GameManagerBlocks::HandleFailure(ImageOption& option) {
    _isInitialized = false;
    const SoundName word = _nextSound->Sound();
    Stop(word);
    Play(SoundName::SFX_GENERIC_MISTAKE);
    Play(SoundName::VO_GENERIC_MISTAKE);
    ++_mistakes;
    ++_roundMistakes;
    option.HandleFailure();
    co_await engine::WaitSeconds(ClipLength(SoundName::VO_GENERIC_MISTAKE) + kPraisePause);
    Play(SoundName::VO_GENERIC_TRY_AGAIN);
    co_await engine::WaitSeconds(ClipLength(SoundName::VO_GENERIC_TRY_AGAIN) + kPraisePause);
    Play(word);
    // The first mistake in a round gives no hint; the second and later ones do. PlayNextRound
    // clears the count.
    if (_roundMistakes > 1) {
        ShowHint();
    }
    _timeout = 0;
    _isInitialized = true;
}

void GameManagerBlocks::ShowHint() {
    for (ImageOption* option : _imageOptions) {
        if (_nextSound != nullptr && option->Sound() == _nextSound->Sound()) {
            option->HandleHint();
            return;
        }
    }
}

void GameManagerBlocks::Update() {
    GameManagerBase::Update();
    if (!_isInitialized || _nextSound == nullptr) {
        return;
    }
    _timeout += GetEngine().Clock().DeltaTime();
    // The idle prompt has two steps. If TIMEOUT_DELAY were 10 and the clip 1.5 seconds long, the
    // question would play at 10 and the word at 11.7, after which the timer starts over.
    // _playedTimeout keeps the question from restarting every frame in between.
    if (_timeout >= TIMEOUT_DELAY && !_playedTimeout) {
        Play(SoundName::VO_BLOCKS_CAN_YOU_FIND);
        if (_roundMistakes > 1) {
            ShowHint();
        }
        _playedTimeout = true;
    }
    if (_timeout >= TIMEOUT_DELAY + ClipLength(SoundName::VO_BLOCKS_CAN_YOU_FIND) + kPromptPause) {
        Play(_nextSound->Sound());
        _timeout = 0;
        _playedTimeout = false;
    }
}

void GameManagerBlocks::CreateColoredShape() {
    // The number of blocks made so far is the new block's slot as well as part of its name. Once
    // the slots are used up, a right answer makes no more blocks.
    const std::size_t index = _coloredShapes.size();
    if (!_shapeTemplate || _shapeParent == nullptr || _shapeBoard == nullptr ||
        _currentShapeData == nullptr || _currentShapeData->SpriteList().empty() ||
        _currentShapeData->ColorList().empty() || index >= _shapeBoard->Slots().size()) {
        return;
    }
    const std::string& sprite = RandomEntry(_currentShapeData->SpriteList());
    const engine::Colour colour = RandomEntry(_currentShapeData->ColorList());
    auto* block = _shapeTemplate->Instantiate(*_shapeParent).GetComponent<ColoredShape>();
    if (block == nullptr) {
        return;
    }
    // Named by its place in the level, so that a script or a person reading the scene finds it.
    block->GetGameObject().SetName("Block" + std::to_string(index));
    if (const auto* camera = engine::ui::OrthographicCamera::Main()) {
        const engine::Vec2 screen = camera->OutputSize();
        const float width = block->_size * camera->PixelsPerUnit();
        float x = engine::Random::Shared().Range(0.0f, screen.x);
        // Moves the block one width towards the middle, so it doesn't start over a side edge. On a
        // screen 1000 pixels wide with a block of 100, 950 becomes 850 and 50 becomes 150.
        x = x > screen.x / 2 ? x - width : x + width;
        const engine::Vec2 top = camera->ScreenToWorld({x, screen.y});
        block->GetTransform().SetLocalPosition({top.x, top.y, 0});
        if (block->_body != nullptr) {
            block->_body->TakeMovedTransform();
        }
    }
    // The slot gets the same sprite and colour as the block, which is what makes the two a pair.
    _shapeBoard->SetShapeSlot(index, sprite, colour);
    block->Setup(_nextSound);
    block->SetShape(sprite, colour);
    block->OnEndDrag.Subscribe(*this,
                               [this](ColoredShape& released) { HandleShapeReleased(released); });
    _coloredShapes.emplace_back(block);
}

void GameManagerBlocks::ClearColoredShapes() {
    // Blocks() returns a separate list of live blocks, so destroying them doesn't disturb the
    // loop.
    for (ColoredShape* block : Blocks()) {
        Destroy(block->GetGameObject());
    }
    _coloredShapes.clear();
}

void GameManagerBlocks::HandleShapeReleased(ColoredShape& shape) {
    if (_shapeBoard != nullptr) {
        _shapeBoard->PlaceShape(shape);
    }
}

void GameManagerBlocks::HandleShapePlaced() {
    ++_placedShapes;
    // Compared with all the blocks made in this level: with three blocks, the third placement ends
    // the game.
    if (_placedShapes == static_cast<int>(_coloredShapes.size())) {
        StartRoutine(EndGame(0));
    }
}

void GameManagerBlocks::HandleShapeMissed() {
    ++_shapeMistakes;
}

// The limit itself still passes: with FailuresMax at 2, two mistakes succeed and three fail.
// Without a level there is no success.
bool GameManagerBlocks::PlaySucceeded() const {
    return _currentLevel != nullptr && _currentLevel->FailuresMax() >= _mistakes;
}

bool GameManagerBlocks::ShapesSucceeded() const {
    return _shapeLevel != nullptr && _shapeLevel->FailuresMax() >= _shapeMistakes;
}

engine::Routine GameManagerBlocks::EndGame(float /*delay*/) {
    Play(SoundName::SFX_GENERIC_SUCCESS);
    const auto player = CurrentPlayer();
    if (player != nullptr && _gameData != nullptr) {
        const int limit = _gameData->MaxScoreLimit();
        player->AddGameScore(SkillOf(_gameData->MainStageData()), PlaySucceeded(), limit);
        if (_shapeStageData != nullptr) {
            player->AddGameScore(SkillOf(*_shapeStageData), ShapesSucceeded(), limit);
        }
        // Completing the level depends on picture naming alone; misses on the board affect only
        // the shape score. Success also implies that _currentLevel is not null.
        if (PlaySucceeded()) {
            player->CompleteLevel(*_currentLevel);
        }
    }
    // Saving comes after both scores and the completed level are entered, so that they are part of
    // what is saved.
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->SaveData();
    }
    if (_shapeBoard != nullptr) {
        _shapeBoard->Hide();
    }
    co_await GameManagerBase::EndGame(0);
}

}  // namespace tovik
