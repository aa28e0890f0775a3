/*
 * Holds the text being edited as decoded characters and hands it out as UTF-8 to the Text
 * component and to listeners. Typed text comes in through Update while the field is focused, other
 * text through SetText, and both send characters through Append, which applies the limit and the
 * content type. Changed then refreshes what is shown before it raises OnValueChanged, so listeners
 * see visuals that match. The text input switch is one static shared by every field.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Built on first use, so the switch can be set from another file's static initialiser.
InputField::TextInputSwitch& CurrentSwitch() {
    static InputField::TextInputSwitch textInputSwitch;
    return textInputSwitch;
}

// Calling an empty std::function throws, so with no switch set this does nothing.
void SwitchTextInput(bool on) {
    if (const auto& textInputSwitch = CurrentSwitch()) {
        textInputSwitch(on);
    }
}

// The low edges belong to the rectangle and the high ones do not, so a point on the border of two
// touching rectangles is in only one.
bool Contains(const render::Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.Right() && point.y >= rect.y && point.y < rect.Top();
}

}  // namespace

void InputField::SetTextInputSwitch(TextInputSwitch textInputSwitch) {
    CurrentSwitch() = std::move(textInputSwitch);
}

void InputField::SetTextComponent(Text* text) {
    text_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::SetCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    if (limit != 0 && characters_.size() > limit) {
        characters_.resize(limit);
        Changed(true);
    }
}

std::string InputField::GetText() const {
    return text::EncodeUtf8(characters_);
}

void InputField::SetText(std::string_view text, bool notify) {
    characters_.clear();
    // A refused character is skipped and the next one still tried against what was kept: with a
    // limit of 3, "hello" becomes "hel".
    for (const char32_t character : text::DecodeUtf8(text)) {
        Append(character);
    }
    Changed(notify);
}

void InputField::Focus() {
    if (!focused_) {
        focused_ = true;
        SwitchTextInput(true);
    }
}

void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared before the callbacks run, so a listener that ends the edit again or disables the
    // field stops at the check above instead of raising OnEndEdit twice.
    focused_ = false;
    SwitchTextInput(false);
    OnEndEdit.Raise(GetText());
}

void InputField::DeleteBackward() {
    if (!characters_.empty()) {
        characters_.pop_back();
        Changed(true);
    }
}

void InputField::OnTap(const PointerEvent&) {
    Focus();
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    const input::InputSystem* input = input::InputSystem::Current();
    if (input == nullptr) {
        return;
    }
    // Taken before the taps, so characters typed in the frame of an outside tap are still in the
    // text that OnEndEdit carries.
    Type(input->TypedText());
    if (TappedElsewhere()) {
        EndEdit();
    }
}

void InputField::OnDisable() {
    EndEdit();
}

bool InputField::Append(char32_t character) {
    if ((characterLimit_ != 0 && characters_.size() >= characterLimit_) ||
        !Accepts(contentType_, characters_, character)) {
        return false;
    }
    characters_.push_back(character);
    return true;
}

void InputField::Type(std::string_view utf8) {
    bool changed = false;
    for (const char32_t character : text::DecodeUtf8(utf8)) {
        // Checked for each character because a line break, or a listener, can end the edit midway:
        // "ab\ncd" keeps "ab" and drops the rest.
        if (!focused_) {
            break;
        }
        if (character == U'\b') {
            DeleteBackward();
        } else if (character == U'\r' || character == U'\n') {
            EndEdit();
        } else {
            // Append must stay on the left: after the first success `||` would otherwise skip the
            // call and lose the remaining characters.
            changed = Append(character) || changed;
        }
    }
    if (changed) {
        Changed(true);
    }
}

bool InputField::TappedElsewhere() const {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    const input::InputSystem* input = input::InputSystem::Current();
    // Relies on Update having returned already when there is no input system.
    for (const input::PointerGesture& gesture : input->Gestures()) {
        if (gesture.kind != input::PointerGesture::Kind::Tap) {
            continue;
        }
        // Gestures are in screen pixels, hence the conversion. Without a canvas a tap counts as
        // elsewhere; with one, rect cannot be null.
        if (canvas == nullptr ||
            !Contains(canvas->CanvasToScreen(rect->DisplayRect()), gesture.position)) {
            return true;
        }
    }
    return false;
}

void InputField::Refresh() {
    if (Text* text = text_.Get()) {
        text->SetPlainText(GetText());
    }
    if (Text* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(characters_.empty());
    }
}

void InputField::Changed(bool notify) {
    Refresh();
    if (notify) {
        OnValueChanged.Raise(GetText());
    }
}

}  // namespace engine::ui
