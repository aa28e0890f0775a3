/*
 * Presents one stage's skill as a report row: icon, name, the level against the child's age, and
 * details that fold out. SetStageData stores the stage and draws the row from MeasureStage's
 * result for the current child. The buttons are hooked in Awake and act on the stage held at the
 * time of the tap. Opening the details raises OnOpen, through which the report menu closes the
 * other rows.
 */
#include "src/menus/UISkillReport.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/StageData.h"
#include "src/menus/ReportMeasurement.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

constexpr std::string_view kShowParameter = "Show";

// Without a localization service the key itself is returned, so the row still shows some text.
std::string Translated(std::string_view key) {
    const auto* localization = engine::services::Localization::Current();
    return localization != nullptr ? localization->Get(key) : std::string(key);
}

void SetText(engine::ui::Text* text, std::string_view plain) {
    if (text != nullptr) {
        text->SetPlainText(plain);
    }
}

}  // namespace

void UISkillReport::Awake() {
    if (_resetButton != nullptr) {
        _resetButton->OnClick.Subscribe(*this, [this] { HandleReset(); });
    }
    if (_infoReportButton != nullptr) {
        _infoReportButton->OnClick.Subscribe(*this, [this] { HandleInfo(); });
    }
    if (_expandButton != nullptr) {
        _expandButton->OnClick.Subscribe(*this, [this] { ToggleDetails(); });
    }
}

void UISkillReport::SetStageData(std::shared_ptr<const StageData> stage) {
    _stageData = std::move(stage);
    if (_stageData == nullptr) {
        return;
    }
    // A stage without a skill keeps the row's icon and name as they are, yet is still measured
    // below and comes out as not measured.
    if (const auto& skill = _stageData->Skill()) {
        if (_gameIcon != nullptr && _pictures != nullptr && !skill->PreviewSprite().empty()) {
            _gameIcon->SetTexture(_pictures->Picture(skill->PreviewSprite()));
        }
        if (_skillName != nullptr) {
            _skillName->SetKey(skill->Name());
        }
    }
    ShowMeasurement();
}

void UISkillReport::ShowMeasurement() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    // Dereferences _stageData, so it must be set; SetStageData has returned already if it is null.
    const SkillMeasurement measurement = MeasureStage(*_stageData, player.get());
    // This is the icon's whole object, switched on or off with the measurement; SetEnabled further
    // down acts on the image component alone.
    engine::GameObject* icon =
        _evaluationIcon != nullptr ? &_evaluationIcon->GetGameObject() : nullptr;
    if (!measurement.IsMeasured()) {
        SetText(_measurementText, Translated(measurement.levelKey));
        // Emptied so that the level of an earlier measurement does not stay beside "not measured".
        SetText(_ageLevelText, "");
        if (icon != nullptr) {
            icon->SetActive(false);
        }
        return;
    }
    const std::string levelText = Translated(measurement.levelKey);
    // At the child's age yearsOff is 0, so the level is shown without a number.
    if (measurement.levelKey == "MENU_AT_AGE") {
        SetText(_measurementText, levelText);
    } else {
        const bool above = measurement.levelKey == "MENU_ABOVE_AGE";
        // For a skill above age, measured at 6.5 for a child of 5, the difference is 18 months;
        // (18 + 11) / 12 gives 2, so the text starts with "2 ".
        SetText(_measurementText,
                std::to_string(measurement.yearsOff) + " " +
                    Translated(above ? "MENU_YEARS_ABOVE_AGE" : "MENU_YEARS_BELOW_AGE"));
    }
    SetText(_ageLevelText, levelText);
    if (_evaluationIcon != nullptr) {
        // Below age the mark stays in place but undrawn, so the bar does not praise.
        _evaluationIcon->SetEnabled(measurement.levelKey != "MENU_BELOW_AGE");
    }
    if (_evaluationLine != nullptr) {
        const float x = measurement.markerPosition;
        // Both anchors share one x, so the line stands upright over the bar's full height. For 1.5
        // years ahead x is 0.5 + 0.15 = 0.65.
        _evaluationLine->SetAnchors({x, 0}, {x, 1});
        // Pivoting on the same fraction keeps the line's own width inside the bar at its ends.
        _evaluationLine->SetPivot({x, 0.5f});
        _evaluationLine->SetAnchoredPosition({0, 0});
    }
    if (icon != nullptr) {
        icon->SetActive(true);
    }
}

void UISkillReport::ToggleDetails() {
    if (_detailsAnimator == nullptr) {
        return;
    }
    // The animator's parameter is the one record of whether the details are open; a separate flag
    // would have to be kept in step with it.
    const bool wasOpen = _detailsAnimator->GetBool(kShowParameter);
    _detailsAnimator->SetBool(kShowParameter, !wasOpen);
    // Raised on opening alone, after the parameter is set, so listeners already find DetailsOpen
    // true.
    if (!wasOpen) {
        OnOpen.Raise(*this);
    }
}

// Raises no event, so the report menu can call it while handling another row's OnOpen without
// setting off a chain.
void UISkillReport::CloseDetails() {
    if (_detailsAnimator != nullptr) {
        _detailsAnimator->SetBool(kShowParameter, false);
    }
}

bool UISkillReport::DetailsOpen() const {
    return _detailsAnimator != nullptr && _detailsAnimator->GetBool(kShowParameter);
}

void UISkillReport::HandleReset() const {
    // Without a skill the deletion menu would take no data as "reset every skill".
    if (_stageData == nullptr || _stageData->Skill() == nullptr) {
        return;
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::ReportDeletion, _stageData->Skill());
    }
}

void UISkillReport::HandleInfo() const {
    if (MenuManager* menus = MenuManager::Instance(); menus != nullptr && _stageData != nullptr) {
        // Passes the stage, not its skill as the reset does: the info menu casts its data to
        // StageData and finds the skill there.
        menus->ShowMenu(MenuType::ReportInfo, _stageData);
    }
}

}  // namespace tovik
