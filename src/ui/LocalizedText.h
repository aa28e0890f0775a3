#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

#include "engine/render/Rect.h"
#include "engine/text/Layout.h"
#include "src/ui/Widgets.h"

namespace tovik::ui {

// Shows the text of a term key on the Text beside it, in the current language, and follows
// every change of language. Texts are plain unless told otherwise: only a page whose authored
// translations carry colour and link tags reads them as mark-up, and never anything typed.
class LocalizedText : public engine::Component {
public:
    void SetKey(std::string key);
    const std::string& Key() const { return key_; }
    void SetReadsMarkup(bool readsMarkup);

protected:
    void Awake() override;

private:
    void Apply();

    std::string key_;
    bool readsMarkup_ = false;
};

// A Label showing the text of `key`.
engine::ui::Text& LocalizedLabel(
    engine::GameObject& parent, engine::render::Rect rect, std::string key, const TextStyle& style,
    engine::Colour colour,
    engine::text::HorizontalAlignment alignment = engine::text::HorizontalAlignment::Left);

}  // namespace tovik::ui
