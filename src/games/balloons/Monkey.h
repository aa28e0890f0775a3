#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace tovik {

// The monkey hanging under the bunch: the balloons lift it, but it moves only up and down and
// always leans a little.
class Monkey : public engine::Component, public Wired {
public:
    static constexpr float kMinTilt = 2;
    static constexpr float kMaxTilt = 8;
    static constexpr int kSuccessPoses = 6;

    engine::physics::Rigidbody2D* _body = nullptr;
    engine::anim::Animator* _animator = nullptr;
    // World height that one screen height counts for in the height cap, as for the balloons.
    float _screenHeightInWorld = 0.2f;

    struct Parts {
        engine::physics::Rigidbody2D* body;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::physics::Rigidbody2D& GetBody() { return *_body; }
    void HandleStart();
    void HandleSuccess();
    void HandleFinish();

    float MaxHeight() const { return _maxHeight; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _startingSide = 0;
    float _defaultHeight = 0;
    float _depth = 0;
    float _maxHeight = 0;
};

}  // namespace tovik
