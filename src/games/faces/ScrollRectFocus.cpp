/*
 * Moves a row's content sideways so that the focused item comes to rest in the middle of the
 * canvas. Drag events and arrows change _scrollItemIndex, SnapItem turns it into a start, an end
 * and a start time, and Update glides the content between them. SnapItem switches dragging off;
 * arrival or a new drag switches it on again. Setup must give the item size and count first, as
 * the padding and the targets rest on them.
 */
#include "src/games/faces/ScrollRectFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "src/games/faces/DragObject.h"

namespace tovik {
namespace {

// Closer than this, in canvas units, the glide has arrived.
constexpr float kArrived = 1;

}  // namespace

void ScrollRectFocus::Start() {
    if (_scrollRectDrag != nullptr) {
        _scrollRectDrag->OnDragStarted.Subscribe(*this, [this] { HandleDragStarted(); });
        _scrollRectDrag->OnThresholdReached.Subscribe(
            *this, [this](float distance) { HandleThresholdReached(distance); });
        _scrollRectDrag->OnDragReleased.Subscribe(*this, [this] { HandleDragReleased(); });
    }
}

void ScrollRectFocus::Setup(float itemSize, int itemCount) {
    _itemSize = itemSize;
    _itemCount = itemCount;
    CentreEnds();
    StartRoutine(Initialise());
}

// The canvas takes the screen's size only once it is drawn, and again whenever the screen
// turns or the window changes, so the ends are centred anew every frame.
void ScrollRectFocus::CentreEnds() {
    if (_layoutGroup == nullptr || _canvas == nullptr) {
        return;
    }
    engine::ui::Padding padding = _layoutGroup->GetPadding();
    // A canvas 1920 wide with items of 600 gets 660 on each side, so the first and the last item
    // can reach the middle too.
    const float side = std::trunc((_canvas->Bounds().width - _itemSize) * 0.5f);
    if (padding.left != side || padding.right != side) {
        padding.left = side;
        padding.right = side;
        _layoutGroup->SetPadding(padding);
    }
}

engine::Routine ScrollRectFocus::Initialise() {
    SetDragging(false);
    co_await engine::EndOfFrame();
    SnapItem();
    co_await engine::EndOfFrame();
    SetDragging(true);
    OnItemIndexChanged.Raise(_scrollItemIndex);
}

void ScrollRectFocus::HandleThresholdReached(float distance) {
    if (distance < 0) {
        // The index stops at the ends: with three items it goes no further than 2, and an empty
        // row keeps it at 0. The event below is raised even when the index stays.
        _scrollItemIndex = std::min(_scrollItemIndex + 1, std::max(_itemCount - 1, 0));
    } else {
        _scrollItemIndex = std::max(_scrollItemIndex - 1, 0);
    }
    SnapItem();
    OnItemIndexChanged.Raise(_scrollItemIndex);
}

void ScrollRectFocus::SnapItem() {
    SetDragging(false);
    const float spacing = _layoutGroup != nullptr ? _layoutGroup->Spacing() : 0;
    const auto index = static_cast<float>(_scrollItemIndex);
    _startPosition = ContentX();
    // Items of 600 with a spacing of 40 put item 2 at -(1200 + 80) = -1280.
    _endPosition = -(_itemSize * index + spacing * index);
    _startTime = GetEngine().Clock().Time();
    _isSnapping = true;
}

void ScrollRectFocus::Update() {
    CentreEnds();
    if (!_isSnapping) {
        return;
    }
    const double elapsed = GetEngine().Clock().Time() - _startTime;
    // With 0.2 s to glide, 0.05 s gives t = 0.25; a _snapTime of zero arrives at once.
    const float t = _snapTime > 0 ? std::min(static_cast<float>(elapsed) / _snapTime, 1.0f) : 1.0f;
    const float x = _startPosition + (_endPosition - _startPosition) * t;
    if (std::abs(x - _endPosition) > kArrived) {
        SetContentX(x);
    } else {
        SetContentX(_endPosition);
        SetDragging(true);
        _isSnapping = false;
    }
}

void ScrollRectFocus::HandleDragStarted() {
    // Without this, Update would go on overwriting the position while the row is being dragged.
    if (_isSnapping) {
        _isSnapping = false;
        SetDragging(true);
    }
}

void ScrollRectFocus::HandleDragReleased() {
    SnapItem();
}

void ScrollRectFocus::SetDragging(bool enabled) {
    if (_scrollRect != nullptr) {
        _scrollRect->SetDraggable(enabled);
    }
}

float ScrollRectFocus::ContentX() const {
    return _layoutContent != nullptr ? _layoutContent->AnchoredPosition().x : 0;
}

void ScrollRectFocus::SetContentX(float x) {
    if (_layoutContent != nullptr) {
        _layoutContent->SetAnchoredPosition({x, _layoutContent->AnchoredPosition().y});
    }
}

}  // namespace tovik
