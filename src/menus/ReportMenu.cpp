/*
 * Builds the report rows from the stages of every game and throws the previous rows away first.
 * Each row gets its stage, is hooked to HandleDetailsOpened and is remembered in _skillReports.
 * When a row opens, it calls back here and the others are closed. The list holds plain pointers,
 * so rows have to be destroyed and forgotten together, as Clear does.
 */
#include "src/menus/ReportMenu.h"

#include "engine/core/GameObject.h"
#include "src/content/DataManager.h"
#include "src/enums/EnumText.h"
#include "src/menus/UISkillReport.h"
#include "src/menustack/MenuManager.h"

namespace tovik {

void ReportMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    PopulateReports();
}

void ReportMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_resetAllButton != nullptr) {
        _resetAllButton->OnClick.Subscribe(*this, [] { HandleResetAll(); });
    }
}

void ReportMenu::PopulateReports() {
    // Comes before the checks, so old rows go even when no new ones can be built.
    Clear();
    const DataManager* data = DataManager::Instance();
    if (data == nullptr || !_reportTemplate || _reportParent == nullptr) {
        return;
    }
    for (const auto& game : data->GetGames()) {
        for (const auto& stage : game->Stages()) {
            // Rhyming is sung along, not measured.
            if (stage->Skill() != nullptr && stage->Skill()->SkillType() == GameSkill::Rhyming) {
                continue;
            }
            engine::GameObject& row = _reportTemplate->Instantiate(*_reportParent);
            auto* report = row.GetComponent<UISkillReport>();
            // A row without the component could not be kept in _skillReports, so Clear would never
            // find it; it is destroyed here instead.
            if (report == nullptr) {
                Destroy(row);
                continue;
            }
            // Named after its game and skill, so that a script or a person reading the scene
            // finds it; a skill of two games has one row for each.
            if (stage->Skill() != nullptr) {
                row.SetName(game->Name() + "_" +
                            std::string(EnumName(stage->Skill()->SkillType())));
            }
            // Counts the rows kept so far, so skipped stages leave no gap: with two rows kept, the
            // next gets index 2.
            row.SetSiblingIndex(_skillReports.size());
            report->SetStageData(stage);
            report->OnOpen.Subscribe(this, &ReportMenu::HandleDetailsOpened);
            _skillReports.push_back(report);
        }
    }
}

void ReportMenu::Clear() {
    for (UISkillReport* report : _skillReports) {
        // Unhooked before it is destroyed, so a row on its way out cannot call back into this
        // menu.
        report->OnOpen.Unsubscribe(this, &ReportMenu::HandleDetailsOpened);
        Destroy(report->GetGameObject());
    }
    _skillReports.clear();
}

void ReportMenu::HandleDetailsOpened(UISkillReport& opened) {
    for (UISkillReport* report : _skillReports) {
        // The opened row is passed over, since closing it would undo the tap that raised the
        // event.
        if (report != &opened) {
            report->CloseDetails();
        }
    }
}

void ReportMenu::HandleResetAll() {
    if (MenuManager* menus = MenuManager::Instance()) {
        // Sent without data, which the deletion menu reads as a reset of all skills.
        menus->ShowMenu(MenuType::ReportDeletion);
    }
}

}  // namespace tovik
