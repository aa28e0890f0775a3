#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tovik {

// Sits on a rich text whose <link="Name"> tags name link records: colours the link under the
// pointer, and a tap on a link opens the link menu (its adult check) for the record of that
// name. A tap beside every link, or on a link no record is named after, opens nothing.
class OpenHyperlinkMenu : public engine::Component, public engine::ui::TapHandler {
public:
    // Scene data may change both.
    bool doesColorChangeOnHover = true;
    engine::Colour hoverColor{60.0f / 255, 120.0f / 255, 1, 1};

    bool IsLinkHighlighted() const { return currentLink_.has_value(); }
    std::optional<std::size_t> CurrentLink() const { return currentLink_; }

    void OnTap(const engine::ui::PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // A character's colours from before the highlight, and the ones the highlight gave it, so
    // that a character the text has since laid out afresh is left as the layout made it.
    struct SavedColours {
        std::size_t character = 0;
        engine::text::CornerColours original;
        engine::text::CornerColours highlight;
    };

    // The link under a screen point, or none (also outside the text's rectangle).
    std::optional<std::size_t> LinkUnder(engine::Vec2 screen);
    void Highlight(std::size_t link);
    void RestoreColours();

    engine::ui::Text* text_ = nullptr;
    engine::ui::RectTransform* rect_ = nullptr;
    engine::ui::Canvas* canvas_ = nullptr;
    std::optional<std::size_t> currentLink_;
    std::vector<SavedColours> savedColours_;
};

}  // namespace tovik
