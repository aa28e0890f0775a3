#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "src/core/Wiring.h"
#include "src/games/common/GameManagerBase.h"

namespace engine {
class GameObject;
}

namespace tovik {

class ColoredShape;
class ColoredShapeData;
class ImageOption;
class ImageSoundData;
class ShapeBoard;
class StageData;

// Find the picture, then build the board: a word is spoken and the child taps the picture it
// names; right answers now and then drop a coloured block from the top of the screen. When
// every word is found the pictures go, a board of coloured outlines comes, and the child drags
// each block onto its outline. The level, picked in the level-select menu, scores picture
// naming; the blocks score shape matching on the game's second stage.
class GameManagerBlocks : public GameManagerBase, public Wired {
public:
    static constexpr std::size_t SHAPE_STAGE_INDEX = 1;
    static constexpr float kWordDelay = 0.5f;
    static constexpr float kPraisePause = 0.5f;
    static constexpr float kPromptPause = 0.2f;

    std::vector<ImageOption*> _imageOptions;
    std::optional<engine::Template> _shapeTemplate;
    engine::GameObject* _shapeParent = nullptr;
    ShapeBoard* _shapeBoard = nullptr;

    struct Parts {
        std::vector<ImageOption*> imageOptions;
        engine::Template shapeTemplate;
        engine::GameObject* shapeParent;
        ShapeBoard* shapeBoard;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    // What a scenario or a screenshot looks at.
    const ImageSoundData* Target() const { return _nextSound.get(); }
    const std::vector<ImageOption*>& Options() const { return _imageOptions; }
    std::vector<ColoredShape*> Blocks() const;
    int Round() const { return _round; }
    int Mistakes() const { return _mistakes; }
    int ShapeMistakes() const { return _shapeMistakes; }
    int PlacedShapes() const { return _placedShapes; }
    const std::shared_ptr<const LevelData>& CurrentLevelData() const { return _currentLevel; }

protected:
    void Start() override;
    void Update() override;
    void Reset() override;
    engine::Routine EndGame(float delay) override;
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }
    bool PlaySucceeded() const override;

private:
    engine::Routine StartSequence();
    void SetupLevel(const std::shared_ptr<const LevelData>& levelData);
    void PlayNextRound();
    void DisplayImages(bool isActive);
    void HandleOptionSelected(ImageOption& option);
    engine::Routine HandleSuccess(ImageOption& option);
    engine::Routine HandleFailure(ImageOption& option);
    void CreateColoredShape();
    void ClearColoredShapes();
    void HandleShapeReleased(ColoredShape& shape);
    void HandleShapePlaced();
    void HandleShapeMissed();
    void ShowHint();
    void BeginShapePhase();
    bool ShapesSucceeded() const;

    const StageData* _shapeStageData = nullptr;
    std::shared_ptr<const LevelData> _currentLevel;
    std::shared_ptr<const LevelData> _shapeLevel;
    std::shared_ptr<const ColoredShapeData> _currentShapeData;
    std::vector<std::shared_ptr<const ImageSoundData>> _possibleSounds;
    std::vector<std::shared_ptr<const ImageSoundData>> _remainingSounds;
    std::shared_ptr<const ImageSoundData> _nextSound;
    // The scene ends blocks with itself; only live ones are touched.
    std::vector<engine::Weak<ColoredShape>> _coloredShapes;
    int _round = 0;
    int _mistakes = 0;
    int _roundMistakes = 0;
    int _shapeMistakes = 0;
    int _placedShapes = 0;
    bool _playedIntro = false;
    bool _playedTimeout = false;
};

}  // namespace tovik
