#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Canvas;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace tovik {

class DragObject;

// A row of equal items that always comes to rest with one item in the middle of the view: a
// long enough drag or an arrow moves the focus one item on or back, and the row glides there.
// The focus is kept when the row is set up again, so a reopened carousel shows the item last
// focused.
class ScrollRectFocus : public engine::Component {
public:
    engine::ui::RectTransform* _layoutContent = nullptr;
    engine::ui::HorizontalLayoutGroup* _layoutGroup = nullptr;
    engine::ui::ScrollView* _scrollRect = nullptr;
    DragObject* _scrollRectDrag = nullptr;
    // Whose width, in its own units, the row is centred in.
    engine::ui::Canvas* _canvas = nullptr;
    float _snapTime = 0.2f;

    engine::Event<int> OnItemIndexChanged;

    void Setup(float itemSize, int itemCount);
    // A negative distance (a drag to the left, or the right arrow) moves on to the next item,
    // any other back to the previous one.
    void HandleThresholdReached(float distance);

    int ScrollItemIndex() const { return _scrollItemIndex; }
    bool IsSnapping() const { return _isSnapping; }

protected:
    void Start() override;
    void Update() override;

private:
    void CentreEnds();
    engine::Routine Initialise();
    void SnapItem();
    void HandleDragStarted();
    void HandleDragReleased();
    void SetDragging(bool enabled);
    float ContentX() const;
    void SetContentX(float x);

    int _scrollItemIndex = 0;
    int _itemCount = 0;
    float _itemSize = 0;
    double _startTime = 0;
    float _startPosition = 0;
    float _endPosition = 0;
    bool _isSnapping = false;
};

}  // namespace tovik
