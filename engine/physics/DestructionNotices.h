#pragma once

#include <box2d/box2d.h>

namespace engine::physics {

// When a body goes, Box2D ends its fixtures and joints itself; their components must then
// forget them rather than end them a second time.
class DestructionNotices : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

}  // namespace engine::physics
