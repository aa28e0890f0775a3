/*
 * Builds the pieces of a scene as child objects placed relative to their parent. One helper makes
 * something visible, one makes an existing object draggable, and one makes an unseen zone. Both
 * kinds of collider are triggers, so they report overlaps without pushing anything; the moving
 * side is kinematic and the zone static.
 */
#include "src/games/teeter/TeeterShapes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/SpriteRenderer.h"

namespace tovik::teeter {

engine::ui::SpriteRenderer& Draw(engine::GameObject& parent, std::string name, const Look& look) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition({look.at.x, look.at.y, 0});
    auto& sprite = object.AddComponent<engine::ui::SpriteRenderer>();
    sprite.SetSize(look.size);
    sprite.SetColour(look.colour);
    sprite.SetShape(look.shape);
    sprite.SetCornerRadius(look.cornerRadius);
    sprite.SetSortingOrder(look.order);
    return sprite;
}

void MakeTouchable(engine::GameObject& object, engine::Vec2 size) {
    object.AddComponent<engine::physics::Rigidbody2D>().SetType(
        engine::physics::BodyType::Kinematic);
    auto& collider = object.AddComponent<engine::physics::BoxCollider2D>();
    collider.SetSize(size);
    collider.SetTrigger(true);
}

engine::GameObject& Area(engine::GameObject& parent, std::string tag, engine::Vec2 at,
                         engine::Vec2 size) {
    // The name has to be built before the tag is moved from on the next line. A tag of "Slot"
    // gives an object named "SlotArea".
    engine::GameObject& area = parent.CreateChild(tag + "Area");
    area.SetTag(std::move(tag));
    area.GetTransform().SetLocalPosition({at.x, at.y, 0});
    area.AddComponent<engine::physics::Rigidbody2D>().SetType(engine::physics::BodyType::Static);
    auto& collider = area.AddComponent<engine::physics::BoxCollider2D>();
    collider.SetSize(size);
    collider.SetTrigger(true);
    return area;
}

}  // namespace tovik::teeter
