/*
 * Matches released blocks to the board's slots. Reset frees and hides every slot, SetShapeSlot
 * then fills and shows those a level needs, and PlaceShape asks SlotUnder for a match where the
 * block was dropped. A match parents the block to its slot, a miss sends it back, and each outcome
 * raises its own event. Occupancy links these steps: PlaceShape sets it, SlotUnder passes over
 * slots that have it, and Reset clears it.
 */
#include "src/games/blocks/ShapeBoard.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/audio/SoundManager.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/ShapeSlot.h"

namespace tovik {

void ShapeBoard::Wire(Parts parts) {
    _boardSlots = std::move(parts.boardSlots);
    _collider = parts.collider;
    _animator = parts.animator;
    CheckWired("ShapeBoard");
}

std::vector<std::string_view> ShapeBoard::MissingReferences() const {
    // An empty list or a single null entry counts as missing. `this` only stands for "set", as
    // Unset is given pointers.
    const bool slotsSet = !_boardSlots.empty() && std::find(_boardSlots.begin(), _boardSlots.end(),
                                                            nullptr) == _boardSlots.end();
    return Unset({{"_boardSlots", slotsSet ? this : nullptr},
                  {"_collider", _collider},
                  {"_animator", _animator}});
}

namespace {

void Play(SoundName sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound);
    }
}

}  // namespace

bool ShapeBoard::SetShapeSlot(std::size_t index, const std::string& sprite, engine::Colour colour) {
    if (index >= _boardSlots.size()) {
        return false;
    }
    ShapeSlot& slot = *_boardSlots[index];
    // Occupancy is not touched here, so a slot that held a block takes another only after Reset.
    slot.SetShape(sprite, colour);
    slot.GetGameObject().SetActive(true);
    return true;
}

void ShapeBoard::Reset() {
    for (ShapeSlot* slot : _boardSlots) {
        slot->SetOccupied(false);
        slot->GetGameObject().SetActive(false);
    }
}

void ShapeBoard::Show() {
    Play(SoundName::VO_BLOCKS_TOUCH_MOVE_BLOCKS);
    if (_animator != nullptr) {
        _animator->SetBool("Show", true);
    }
}

void ShapeBoard::Hide() {
    if (_animator != nullptr) {
        _animator->SetBool("Show", false);
    }
}

ShapeSlot* ShapeBoard::SlotUnder(const ColoredShape& block, engine::Vec2 screen) const {
    const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main();
    engine::physics::PhysicsWorld* world = engine::physics::PhysicsWorld::Current();
    // Without a camera or a physics world no slot can be found, so PlaceShape treats the drop as a
    // miss.
    if (camera == nullptr || world == nullptr) {
        return nullptr;
    }
    const std::vector<engine::physics::Collider2D*> hits =
        world->OverlapPoint(camera->ScreenToWorld(screen));
    for (ShapeSlot* slot : _boardSlots) {
        const bool under = std::find(hits.begin(), hits.end(), slot->GetCollider()) != hits.end();
        if (!slot->IsOccupied() && under && slot->GetSprite() == block.GetSprite() &&
            slot->GetColor() == block.GetColor()) {
            return slot;
        }
    }
    return nullptr;
}

float ShapeBoard::Top() const {
    const engine::Transform& transform = GetTransform();
    if (_collider == nullptr) {
        return transform.Position().y;
    }
    const float scale = transform.LossyScale().y;
    // The collider's offset and half its height are in local units, so both are scaled: position
    // 2, offset 0.5, height 3 and scale 2 give 2 + (0.5 + 1.5) * 2 = 6.
    return transform.Position().y + (_collider->Offset().y + _collider->Size().y / 2) * scale;
}

void ShapeBoard::PlaceShape(ColoredShape& block) {
    if (ShapeSlot* slot = SlotUnder(block, block.DropPoint())) {
        block.GetGameObject().SetParent(&slot->GetGameObject());
        // Must follow SetParent: zero is then the slot's own origin, not that of the former
        // parent.
        block.GetTransform().SetLocalPosition({0, 0, 0});
        block.SetDraggable(false);
        block.Anchor();
        Play(SoundName::SFX_BLOCKS_PLACE);
        // Set before the event, so listeners already see the slot as taken.
        slot->SetOccupied(true);
        OnShapePlaced.Raise(block);
        return;
    }
    engine::Transform& transform = block.GetTransform();
    const engine::Vec3 at = transform.Position();
    // A block let go below the top edge is lifted to it before Return; with the edge at 6, a block
    // at 4 starts from 6 and one at 7 stays.
    if (const float top = Top(); at.y < top) {
        transform.SetPosition({at.x, top, at.z});
    }
    block.Return();
    OnSlotMissed.Raise();
}

}  // namespace tovik
