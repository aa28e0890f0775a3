#pragma once

#include <memory>

#include "src/menustack/BaseMenu.h"

namespace tovik {

class SkillData;
namespace ui {
class LocalizedText;
}

// Asks before a skill's measurement, or every one, is erased for the current child. The erasure
// is saved at once, then the menu goes back to the report, which shows it.
class ReportDeletionMenu : public BaseMenu {
public:
    ui::LocalizedText* _resetInfoText = nullptr;
    engine::ui::Button* _deleteButton = nullptr;

    // A SkillData resets that skill; no data resets them all; any other data resets nothing.
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void AddEventListeners() override;

    const std::shared_ptr<const SkillData>& GetSkillData() const { return _skillData; }
    bool ResetsAll() const { return _resetAll; }

private:
    void HandleDeletion();

    std::shared_ptr<const SkillData> _skillData;
    bool _resetAll = false;
};

}  // namespace tovik
