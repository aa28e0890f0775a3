#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class PictureLibrary;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tovik {

class StageData;
namespace ui {
class LocalizedText;
}

// One row of the skill report: a stage's skill, where the child stands on the age bar, a
// details panel with the measurement in words, and the buttons to learn about the skill and to
// reset it.
class UISkillReport : public engine::Component {
public:
    engine::ui::Image* _gameIcon = nullptr;
    engine::ui::Image* _evaluationIcon = nullptr;
    // A vertical line on the age bar, placed by its anchors.
    engine::ui::RectTransform* _evaluationLine = nullptr;
    ui::LocalizedText* _skillName = nullptr;
    // Composed of a number and a translated text, so set as plain text at each fill.
    engine::ui::Text* _measurementText = nullptr;
    engine::ui::Text* _ageLevelText = nullptr;
    engine::ui::Button* _resetButton = nullptr;
    engine::ui::Button* _infoReportButton = nullptr;
    engine::ui::Button* _expandButton = nullptr;
    // Its bool "Show" opens the details panel.
    engine::anim::Animator* _detailsAnimator = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    // Raised with this row as its details panel starts to open.
    engine::Event<UISkillReport&> OnOpen;

    void SetStageData(std::shared_ptr<const StageData> stage);
    const std::shared_ptr<const StageData>& GetStageData() const { return _stageData; }

    void ToggleDetails();
    void CloseDetails();
    bool DetailsOpen() const;

protected:
    void Awake() override;

private:
    void ShowMeasurement();
    void HandleReset() const;
    void HandleInfo() const;

    std::shared_ptr<const StageData> _stageData;
};

}  // namespace tovik
