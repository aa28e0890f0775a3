/*
 * Declares a list entry that shows one rhyme and calls back with it when tapped. The scene builder
 * sets the side of the picture and wires the parts, then SetRhymeData gives the entry its content,
 * and Update keeps the boxes apart from then on.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tovik {

class RhymeData;
class RhymePicture;

// One entry of the rhyme list: the rhyme's picture and title side by side, with a note
// between them for a rhyme that has a recording.
class RhymeListItem : public engine::Component, public Wired {
public:
    using Selected = std::function<void(const std::shared_ptr<RhymeData>&)>;

    // Plain pointers to objects of the scene; the entry uses them without owning them.
    struct Parts {
        engine::ui::Text* rhymeTitleText;
        RhymePicture* rhymeImage;
        engine::ui::Button* button;
        engine::ui::Image* musicNoteImage;
        engine::ui::RectTransform* titleBox;
        engine::ui::RectTransform* imageBox;
        engine::ui::RectTransform* noteBox;
        float titleFontSize;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    void SetRhymeData(std::shared_ptr<RhymeData> rhymeData, Selected onRhymeSelected);
    const std::shared_ptr<RhymeData>& GetRhymeData() const { return _rhymeData; }

    engine::ui::Text* _rhymeTitleText = nullptr;
    RhymePicture* _rhymeImage = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _musicNoteImage = nullptr;
    engine::ui::RectTransform* _titleBox = nullptr;
    engine::ui::RectTransform* _imageBox = nullptr;
    engine::ui::RectTransform* _noteBox = nullptr;
    float _titleFontSize = 0;
    // Has to agree with how the two boxes are anchored, since Update takes the left and right box
    // from it.
    bool _imageOnLeft = true;

protected:
    void Update() override;

private:
    std::shared_ptr<RhymeData> _rhymeData;
    // The current tap handler, kept so that the next SetRhymeData can remove it.
    engine::SubscriptionId clickSubscription_ = 0;
};

}  // namespace tovik
