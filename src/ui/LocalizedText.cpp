/*
 * Looks a key up in the current language and writes the result to the Text on the same object. A
 * new key, a change of mark-up mode, waking and a language change all lead to Apply, so the calls
 * may come in any order. With no localization the key itself is shown.
 */
#include "src/ui/LocalizedText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace tovik::ui {

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Apply();
}

void LocalizedText::Awake() {
    if (auto* localization = engine::services::Localization::Current()) {
        // Tied to this component's life: the tables may outlive the scene or go first.
        localization->OnLanguageChanged.Subscribe(*this, [this] { Apply(); });
    }
    Apply();
}

void LocalizedText::Apply() {
    auto* text = GetGameObject().GetComponent<engine::ui::Text>();
    // An empty key leaves the old text standing; it does not clear it.
    if (text == nullptr || key_.empty()) {
        return;
    }
    const auto* localization = engine::services::Localization::Current();
    const std::string shown = localization != nullptr ? localization->Get(key_) : key_;
    if (readsMarkup_) {
        text->SetMarkup(shown);
    } else {
        text->SetPlainText(shown);
    }
}

void LocalizedText::SetReadsMarkup(bool readsMarkup) {
    readsMarkup_ = readsMarkup;
    Apply();
}

engine::ui::Text& LocalizedLabel(engine::GameObject& parent, engine::render::Rect rect,
                                 std::string key, const TextStyle& style, engine::Colour colour,
                                 engine::text::HorizontalAlignment alignment) {
    // Starts empty, then SetKey fills it as plain text, since mark-up is off by default.
    engine::ui::Text& text = Label(parent, rect, "", style, colour, alignment);
    text.GetGameObject().AddComponent<LocalizedText>().SetKey(std::move(key));
    return text;
}

}  // namespace tovik::ui
