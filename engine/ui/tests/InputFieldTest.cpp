/*
 * Tests typing into a text field, from input system events to the text shown on screen. Taps and
 * typed text are queued on the input system and a frame is run before results are checked; some
 * tests focus or edit the field directly. The journal records both the on-screen keyboard switch
 * and the text of each finished edit, so their relative order can be checked too.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

using input::PointerButton;

class InputFieldTest : public testing::UiTest {
protected:
    InputFieldTest() {
        GameObject& object = AddBox(root_, "Field", {100, 100, 400, 100}).GetGameObject();
        object.AddComponent<Image>();
        field_ = &object.AddComponent<InputField>();
        text_ = &AddBox(object, "Text", {0, 0, 400, 100}).GetGameObject().AddComponent<Text>();
        placeholder_ =
            &AddBox(object, "Placeholder", {0, 0, 400, 100}).GetGameObject().AddComponent<Text>();
        field_->SetTextComponent(text_);
        field_->SetPlaceholder(placeholder_);
        field_->OnEndEdit.Subscribe([this](const std::string& text) { journal_.Add(text); });
        // The switch is static, thus shared by all fields, and this one captures the fixture. The
        // destructor has to clear it, or a later call would reach a fixture that is gone.
        InputField::SetTextInputSwitch(
            [this](bool on) { journal_.Add(on ? "keyboard on" : "keyboard off"); });
        scene_.CreateObject("Router").AddComponent<EventRouter>();
    }
    ~InputFieldTest() override { InputField::SetTextInputSwitch({}); }

    void Tap(Vec2 at) {
        input_.PointerDown(PointerButton::Primary, at);
        input_.PointerUp(PointerButton::Primary, at);
        Frames(1);
    }
    void Type(const std::string& utf8) {
        input_.TextTyped(utf8);
        Frames(1);
    }
    // Reads what the text component displays, not what the field stores, so the tests can compare
    // the two.
    std::string Shown() const { return text::EncodeUtf8(text_->GetRichText().Characters()); }

    input::InputSystem input_{engine_};
    InputField* field_ = nullptr;
    Text* text_ = nullptr;
    Text* placeholder_ = nullptr;
};

TEST_F(InputFieldTest, KeepsToItsLimitInCharactersAndItsContentType) {
    // The limit counts characters that are kept. In "-12-3.4a5" the second minus, the point and
    // the letter are dropped; in the address the space and the second @ go.
    const struct {
        ContentType type;
        std::size_t limit;
        std::string typed;
        std::string kept;
    } cases[] = {
        {ContentType::Standard, 4, "Zoë and Ana", "Zoë "},  // 'ë' is two bytes but one character
        {ContentType::Standard, 0, "a\tb", "ab"},
        {ContentType::IntegerNumber, 0, "-12-3.4a5", "-12345"},
        {ContentType::IntegerNumber, 3, "1234", "123"},
        {ContentType::Email, 0, "mum @home@x.org", "mum@homex.org"},
    };
    for (const auto& c : cases) {
        field_->SetText("", false);
        field_->SetContentType(c.type);
        field_->SetCharacterLimit(c.limit);
        field_->Focus();
        Type(c.typed);
        EXPECT_EQ(field_->GetText(), c.kept) << c.typed;
        EXPECT_EQ(Shown(), c.kept) << c.typed;
    }
}

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
    // Nothing has the focus yet, so this text must not turn up in the field later.
    Type("lost");
    Tap({150, 150});
    EXPECT_TRUE(field_->IsFocused());
    // The backspace inside the typed text removes the 'b' before the 'c' arrives, leaving "ac".
    Type("ab\bc");
    EXPECT_EQ(field_->GetText(), "ac");
    EXPECT_FALSE(placeholder_->Enabled());
    field_->DeleteBackward();
    field_->DeleteBackward();
    EXPECT_TRUE(placeholder_->Enabled()) << "an empty field shows its placeholder";
}

TEST_F(InputFieldTest, EndsTheEditOnATapElsewhereOrEnter) {
    Tap({150, 150});
    Type("Sam");
    // A second tap inside must neither end nor restart the edit; either would add entries to the
    // journal.
    Tap({150, 150});
    EXPECT_TRUE(field_->IsFocused()) << "a tap on the field keeps it focused";
    Tap({900, 900});
    Tap({150, 150});
    // The field still holds "Sam", so "my" is appended to give "Sammy", and the carriage return
    // ends the edit. In both edits the keyboard goes off before the text is reported.
    Type("my\r");
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"keyboard on", "keyboard off", "Sam",
                                                          "keyboard on", "keyboard off", "Sammy"}));
}

TEST_F(InputFieldTest, KeepsTypedMarkupLiteral) {
    field_->Focus();
    Type("<b>Ann</b>");
    // A tag that was taken as markup would be missing from the shown characters, leaving just
    // "Ann".
    EXPECT_EQ(Shown(), "<b>Ann</b>");
    field_->SetText("<color=#FF0000>x</color>", false);
    EXPECT_EQ(Shown(), "<color=#FF0000>x</color>");
}

}  // namespace
}  // namespace engine::ui
