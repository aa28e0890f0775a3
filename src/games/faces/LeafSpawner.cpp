/*
 * Counts time up to a randomly drawn delay, sends one leaf and draws the next delay. A leaf counts
 * as free when its object is inactive, which Leaf::Update brings about below the screen.
 */
#include "src/games/faces/LeafSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/games/faces/Leaf.h"

namespace tovik {

void LeafSpawner::Start() {
    _spawnTime = engine::Random::Shared().Range(_minSpawnTime, _maxSpawnTime);
    _elapsedTime = 0;
}

void LeafSpawner::Update() {
    _elapsedTime += GetEngine().Clock().DeltaTime();
    if (_elapsedTime >= _spawnTime) {
        _spawnTime = engine::Random::Shared().Range(_minSpawnTime, _maxSpawnTime);
        _elapsedTime = 0;
        SpawnCloud(0);
    }
}

void LeafSpawner::SpawnCloud(float offset) {
    Leaf* leaf = nullptr;
    for (Leaf* pooled : _leaves) {
        if (!pooled->GetGameObject().ActiveSelf()) {
            leaf = pooled;
            break;
        }
    }
    if (leaf == nullptr && _leafTemplate && _leafParent != nullptr) {
        // New leaves join the pool for good; without a template or parent, only leaves already
        // pooled can fall.
        leaf = _leafTemplate->Instantiate(*_leafParent).GetComponent<Leaf>();
        _leaves.push_back(leaf);
    }
    if (leaf != nullptr) {
        leaf->Initialize(offset);
    }
}

}  // namespace tovik
