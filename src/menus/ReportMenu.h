#pragma once

#include <optional>
#include <vector>

#include "engine/core/Template.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

class UISkillReport;

// The parents' report: one row per measured stage of every game, rebuilt at every showing so
// it reflects the latest scores and resets. At most one row's details are open at a time.
class ReportMenu : public BaseMenu {
public:
    // Builds one row; its root carries a UISkillReport.
    std::optional<engine::Template> _reportTemplate;
    engine::GameObject* _reportParent = nullptr;
    engine::ui::Button* _resetAllButton = nullptr;

    void Show(std::function<void()> onComplete) override;
    void AddEventListeners() override;

    const std::vector<UISkillReport*>& Reports() const { return _skillReports; }

private:
    void PopulateReports();
    void Clear();
    void HandleDetailsOpened(UISkillReport& opened);
    static void HandleResetAll();

    std::vector<UISkillReport*> _skillReports;
};

}  // namespace tovik
