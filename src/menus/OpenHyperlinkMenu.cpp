/*
 * Finds the link under the pointer once per LateUpdate and recolours its characters while the
 * pointer stays on it. Hovering and tapping both go through LinkUnder, which turns a screen point
 * into an index into the layout's links. Highlight records the colours it replaces in
 * `savedColours_`, and RestoreColours uses and empties that list, so one link at a time is
 * coloured. A tap doesn't depend on the hover state: it looks up its own position.
 */
#include "src/menus/OpenHyperlinkMenu.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/DataManager.h"
#include "src/menustack/MenuManager.h"

namespace tovik {

void OpenHyperlinkMenu::Awake() {
    text_ = GetGameObject().GetComponent<engine::ui::Text>();
    rect_ = GetGameObject().GetComponent<engine::ui::RectTransform>();
    canvas_ = rect_ != nullptr ? rect_->GetCanvas() : nullptr;
}

void OpenHyperlinkMenu::LateUpdate() {
    const engine::input::InputSystem* input = engine::input::InputSystem::Current();
    const std::optional<engine::Vec2> pointer =
        input != nullptr ? input->PointerPosition() : std::nullopt;
    const std::optional<std::size_t> link = pointer ? LinkUnder(*pointer) : std::nullopt;
    // Leaving a link is handled before entering one, so a move straight from link 0 to link 1
    // restores 0 and colours 1 in the same frame.
    if (currentLink_ && link != currentLink_) {
        RestoreColours();
        currentLink_.reset();
    }
    if (link && link != currentLink_) {
        // Set even when colouring is switched off, so IsLinkHighlighted then still reports the
        // hovered link.
        currentLink_ = link;
        if (doesColorChangeOnHover) {
            Highlight(*link);
        }
    }
}

void OpenHyperlinkMenu::OnDisable() {
    RestoreColours();
    // Forgetting the link makes LateUpdate treat a pointer still resting on it as a new arrival,
    // which colours it again.
    currentLink_.reset();
}

void OpenHyperlinkMenu::OnTap(const engine::ui::PointerEvent& event) {
    const std::optional<std::size_t> link = LinkUnder(event.position);
    if (!link) {
        return;
    }
    // `text_` needs no check here, because LinkUnder returns a link only when it is set.
    const std::string& name = text_->Layout().Links()[*link].id;
    const DataManager* data = DataManager::Instance();
    auto record = data != nullptr ? data->GetHyperlink(name) : nullptr;
    if (record == nullptr) {
        engine::Log("no link record named \"" + name + "\"");
        return;
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::Hyperlink, std::move(record));
    }
}

std::optional<std::size_t> OpenHyperlinkMenu::LinkUnder(engine::Vec2 screen) {
    if (text_ == nullptr || rect_ == nullptr || canvas_ == nullptr) {
        return std::nullopt;
    }
    const engine::render::Rect area = rect_->DisplayRect();
    const engine::Vec2 point = canvas_->ScreenToCanvas(screen);
    // The left and bottom edges count as inside, the right and top ones do not: with area.x at 10
    // and Right() at 110, x = 10 is a hit and x = 110 is not.
    if (point.x < area.x || point.x >= area.Right() || point.y < area.y || point.y >= area.Top()) {
        return std::nullopt;
    }
    // Layout coordinates start at the rectangle's top-left corner, y up.
    return text_->Layout().LinkIndexAt(point - engine::Vec2{area.x, area.Top()});
}

void OpenHyperlinkMenu::Highlight(std::size_t link) {
    const engine::text::TextLayout& layout = text_->Layout();
    const engine::text::Link& span = layout.Links()[link];
    const engine::text::CornerColours highlight = engine::text::CornerColours::Uniform(hoverColor);
    // `last` is inclusive: a span from 3 to 5 recolours characters 3, 4 and 5.
    for (std::size_t i = span.first; i <= span.last && i < layout.Characters().size(); ++i) {
        const engine::text::LaidOutCharacter& character = layout.Characters()[i];
        if (!character.visible) {
            continue;
        }
        // `character` refers into the layout, so its colours are copied before the call that
        // replaces them.
        savedColours_.push_back({i, character.vertexColours, highlight});
        text_->SetCharacterColours(i, highlight);
    }
}

void OpenHyperlinkMenu::RestoreColours() {
    if (text_ != nullptr && !savedColours_.empty()) {
        const engine::text::TextLayout& layout = text_->Layout();
        for (const SavedColours& saved : savedColours_) {
            // The text may have become shorter since the highlight, so saved indices beyond its
            // present end are skipped.
            if (saved.character < layout.Characters().size() &&
                layout.Characters()[saved.character].vertexColours == saved.highlight) {
                text_->SetCharacterColours(saved.character, saved.original);
            }
        }
    }
    savedColours_.clear();
}

}  // namespace tovik
