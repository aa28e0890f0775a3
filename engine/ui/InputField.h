#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/ContentType.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Text;

// A one-line text a person types into. The field sits on the object of its background graphic,
// whose rectangle takes the tap that focuses it; its text and placeholder are Text components,
// usually children. While focused it takes the frame's typed text from the input system,
// always as plain text, so "<b>" typed stays "<b>". In typed text a backspace character
// ('\b') deletes the last character and a line break ('\r' or '\n') ends the edit, which lets
// a platform backend report those keys through InputSystem::TextTyped.
class InputField : public Component, public TapHandler {
public:
    // Turns the platform's text input (an on-screen keyboard) on or off; set once by the app.
    using TextInputSwitch = std::function<void(bool on)>;
    static void SetTextInputSwitch(TextInputSwitch textInputSwitch);

    // Neither is owned; a destroyed one is simply no longer updated.
    void SetTextComponent(Text* text);
    // Shown only while the field is empty.
    void SetPlaceholder(Text* placeholder);

    // In characters, not bytes; zero for no limit. Lowering it cuts the text.
    std::size_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(std::size_t limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }

    std::string GetText() const;
    // Held to the limit and the content type like typed text; `notify` raises OnValueChanged.
    void SetText(std::string_view text, bool notify);

    bool IsFocused() const { return focused_; }
    void Focus();
    // Unfocuses and raises OnEndEdit; nothing happens when not focused.
    void EndEdit();
    void DeleteBackward();

    void OnTap(const PointerEvent& event) override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Returns whether the text changed.
    bool Append(char32_t character);
    void Type(std::string_view utf8);
    bool TappedElsewhere() const;
    void Refresh();
    void Changed(bool notify);

    Weak<Text> text_;
    Weak<Text> placeholder_;
    std::u32string characters_;
    std::size_t characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

}  // namespace engine::ui
