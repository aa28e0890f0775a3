/*
 * Creates a coloured shape as a child object with a sprite renderer and returns the renderer, so
 * that the caller can go on changing it.
 */
#include "src/scenekit/WorldSprite.h"

namespace tovik {

engine::ui::SpriteRenderer& Sprite(engine::GameObject& parent, std::string name, engine::Vec2 at,
                                   engine::Vec2 size, engine::Colour colour,
                                   engine::ui::ImageShape shape, int order) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    // Relative to the parent; z stays 0, as the sorting order decides what is drawn in front.
    object.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& sprite = object.AddComponent<engine::ui::SpriteRenderer>();
    sprite.SetSize(size);
    sprite.SetColour(colour);
    sprite.SetShape(shape);
    sprite.SetSortingOrder(order);
    return sprite;
}

}  // namespace tovik
