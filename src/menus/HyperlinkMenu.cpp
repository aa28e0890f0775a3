/*
 * Asks for a birth date and passes the stored link to the browser only when the date is old
 * enough. The end of an edit and a tap on the submit button both go through HandleValidation,
 * which reads the three fields, corrects them, writes them back and keeps the result in
 * _birthdate. HandleConfirmation then decides by that date alone. SetData has to supply the link
 * before the confirmation.
 */
#include "src/menus/HyperlinkMenu.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/menus/AdultCheck.h"

namespace tovik {
namespace {

// A field that is not wired counts as an empty one, so no date can be made without it.
std::optional<int> NumberIn(const engine::ui::InputField* field) {
    return field != nullptr ? adult_check::ParseField(field->GetText()) : std::nullopt;
}

// An empty field stays empty, so that the person sees what is still to be typed.
void Rewrite(engine::ui::InputField* field, std::optional<int> number) {
    // Text that is not a number has no number to write back and stays as typed. A number loses its
    // leading zeros: "07" becomes "7".
    if (field != nullptr && number && !field->GetText().empty()) {
        field->SetText(std::to_string(*number), false);
    }
}

void Clear(engine::ui::InputField* field) {
    if (field != nullptr) {
        field->SetText("", false);
    }
}

}  // namespace

void HyperlinkMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    _hyperlinkData = std::dynamic_pointer_cast<const HyperlinkData>(std::move(data));
}

void HyperlinkMenu::Show(std::function<void()> onComplete) {
    // A date typed for one link must not open the next one for someone else.
    for (engine::ui::InputField* field : {_monthInputField, _dayInputField, _yearInputField}) {
        Clear(field);
    }
    _birthdate.reset();
    BaseMenu::Show(std::move(onComplete));
    SetErrorVisible(false);
}

void HyperlinkMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_submitButton != nullptr) {
        _submitButton->OnClick.Subscribe(*this, [this] { HandleConfirmation(); });
    }
    for (engine::ui::InputField* field : {_monthInputField, _dayInputField, _yearInputField}) {
        if (field != nullptr) {
            // The handler ignores the text it is given and reads all three fields again, because
            // the longest day depends on the month and the year. A day of 31 typed first becomes
            // 30 once the month is 4.
            field->OnEndEdit.Subscribe(*this, [this](const std::string&) { HandleValidation(); });
        }
    }
}

void HyperlinkMenu::HandleValidation() {
    const adult_check::TypedDate corrected = adult_check::Corrected(
        {NumberIn(_monthInputField), NumberIn(_dayInputField), NumberIn(_yearInputField)});
    // Made from the corrected numbers and not from the text, so it matches what the fields show
    // afterwards: 31 February 2010 is stored and shown as 28 February 2010.
    _birthdate = adult_check::BirthdateOf(corrected, Today());
    Rewrite(_monthInputField, corrected.month);
    Rewrite(_dayInputField, corrected.day);
    Rewrite(_yearInputField, corrected.year);
    // A new edit takes away the error of the last attempt. HandleConfirmation therefore has to
    // validate first and show its error afterwards.
    SetErrorVisible(false);
}

void HyperlinkMenu::HandleConfirmation() {
    // The fields may still be in edit when the button is tapped.
    HandleValidation();
    // A missing date and one that is too recent give the same error, and the menu stays open with
    // the fields as they are.
    if (!_birthdate || !adult_check::HasTurned(*_birthdate, adult_check::kAdultAge, Today())) {
        SetErrorVisible(true);
        return;
    }
    // A missing link or opener is only logged; the menu still closes below as it does after
    // opening the link.
    if (_hyperlinkData == nullptr) {
        engine::Log("the link menu was confirmed without a link to open");
    } else if (const auto* opener = engine::services::UrlOpener::Current()) {
        opener->Open(_hyperlinkData->Link());
    } else {
        engine::Log("no URL opener to open " + _hyperlinkData->Link());
    }
    HandleBack();
}

void HyperlinkMenu::SetErrorVisible(bool visible) const {
    if (_errorText != nullptr) {
        _errorText->GetGameObject().SetActive(visible);
    }
}

std::chrono::year_month_day HyperlinkMenu::Today() const {
    // Asked anew on each call, so a menu left open past midnight uses the new date.
    return _today ? _today() : adult_check::LocalToday();
}

}  // namespace tovik
