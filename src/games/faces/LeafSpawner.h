#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace tovik {

class Leaf;

// Sends a leaf down from above the screen now and then, reusing the leaves that have fallen
// out of sight before making a new one, so the pool holds no more leaves than were ever in
// sight at once.
class LeafSpawner : public engine::Component {
public:
    std::optional<engine::Template> _leafTemplate;
    engine::GameObject* _leafParent = nullptr;
    float _minSpawnTime = 2;
    float _maxSpawnTime = 10;

    // Named as the counting song's clouds are: the next leaf, `offset` below the top.
    void SpawnCloud(float offset);
    const std::vector<Leaf*>& Leaves() const { return _leaves; }
    float SpawnTime() const { return _spawnTime; }

protected:
    void Start() override;
    void Update() override;

private:
    float _spawnTime = 0;
    float _elapsedTime = 0;
    std::vector<Leaf*> _leaves;
};

}  // namespace tovik
