#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Button;
}

namespace tovik {

class BookData;
class PagePicture;

// One cover of the book carousel; tapping it chooses the book.
class UIBookSelect : public engine::Component, public Wired {
public:
    struct Parts {
        engine::GameObject* root;
        PagePicture* bookImage;
        engine::ui::Button* selectButton;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::GameObject* _root = nullptr;
    PagePicture* _bookImage = nullptr;
    engine::ui::Button* _selectButton = nullptr;

    engine::Event<const std::shared_ptr<const BookData>&> OnBookSelected;

    void SetBookData(std::shared_ptr<const BookData> bookData);
    // Covers far from the focus are switched off, so only the nearby ones draw.
    void SetActive(bool active);
    const std::shared_ptr<const BookData>& Book() const { return _bookData; }

protected:
    void Start() override;

private:
    std::shared_ptr<const BookData> _bookData;
};

}  // namespace tovik
