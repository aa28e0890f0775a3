#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "src/content/PictureRecords.h"
#include "src/menustack/BaseMenu.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace tovik {

// The adult check in front of a link that leaves the app: a birth date, typed as month, day
// and year, must make the person at least adult_check::kAdultAge years old before the link's
// address goes to the browser; the menu then closes. Each opening starts from empty fields.
class HyperlinkMenu : public BaseMenu {
public:
    using Clock = std::function<std::chrono::year_month_day()>;

    // Set by the scene builder.
    engine::ui::InputField* _monthInputField = nullptr;
    engine::ui::InputField* _dayInputField = nullptr;
    engine::ui::InputField* _yearInputField = nullptr;
    engine::ui::Text* _errorText = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    // The device's date unless a test fixes it.
    Clock _today;

    // Takes a HyperlinkData; anything else leaves the menu with no link.
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Show(std::function<void()> onComplete) override;
    // Tied to the menu's life: nothing to undo when it goes, whichever goes first.
    void AddEventListeners() override;

    // Rewrites the typed fields into a possible date and remembers it; runs when editing of a
    // field ends.
    void HandleValidation();
    // Opens the link and closes the menu for an adult; otherwise shows the error line.
    void HandleConfirmation();

    const std::shared_ptr<const HyperlinkData>& Hyperlink() const { return _hyperlinkData; }
    // The last date the fields made, or none.
    std::optional<std::chrono::year_month_day> Birthdate() const { return _birthdate; }

private:
    void SetErrorVisible(bool visible) const;
    std::chrono::year_month_day Today() const;

    std::shared_ptr<const HyperlinkData> _hyperlinkData;
    std::optional<std::chrono::year_month_day> _birthdate;
};

}  // namespace tovik
