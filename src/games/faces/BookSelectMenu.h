#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "src/core/Wiring.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

class BookData;
class ScrollRectFocus;
class UIBookSelect;

// The carousel of book covers that opens before every book: a swipe or an arrow brings the
// next cover to the middle, and tapping a cover hands its book to the running game.
class BookSelectMenu : public BaseMenu, public Wired {
public:
    // Covers this far from the focus, or nearer, are drawn.
    static constexpr int kActiveReach = 2;

    struct Parts {
        engine::ui::Button* rightArrow;
        engine::ui::Button* leftArrow;
        engine::GameObject* bookRoot;
        engine::GameObject* itemView;
        ScrollRectFocus* scrollRectFocus;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    // The cover template, built at `_itemSize` wide.
    std::optional<engine::Template> _bookSelectTemplate;
    float _itemSize = 0;
    engine::GameObject* _bookRoot = nullptr;
    ScrollRectFocus* _scrollRectFocus = nullptr;
    engine::GameObject* _itemView = nullptr;
    std::vector<std::shared_ptr<const BookData>> _books;
    engine::ui::Button* _rightArrow = nullptr;
    engine::ui::Button* _leftArrow = nullptr;

    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    // Back without a book leaves the game: there is nothing to read otherwise.
    void HandleBack() override;
    void AutoScroll(int direction);

    const std::vector<UIBookSelect*>& Covers() const { return _bookObjects; }

private:
    void PopulateBooks();
    void Clear();
    void HandleItemIndexChange(int index);
    void HandleBookSelected(const std::shared_ptr<const BookData>& book);
    void HandleRightArrow() { AutoScroll(-1); }
    void HandleLeftArrow() { AutoScroll(1); }

    std::vector<UIBookSelect*> _bookObjects;
};

}  // namespace tovik
