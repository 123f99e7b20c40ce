#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

// The menu's moving backdrop: tiles that slide backwards and, past `endPosition`, rejoin the
// row behind the tile before them, and cars driving along two lanes, spawned at random points
// now and then and gone 5 s later.
class EndlessBackground : public Engine::Component {
public:
    static constexpr float kCarLifetime = 5.0f;

    // Each tile's child 0 marks where the next tile joins it.
    std::vector<Engine::Ref<Engine::Transform>> backgroundTiles;
    float speed = 100;
    Engine::Vector2 carSpeed{5, 1};  // left lane, right lane
    float endPosition = 0;           // z below which a tile is recycled
    bool spawnCars = true;
    Engine::Vector2 spawnRate{1, 2};  // seconds between cars, drawn in this range
    std::vector<Engine::Template> cars;
    // Index 0 is the left lane, every other index the right lane.
    std::vector<Engine::Ref<Engine::Transform>> carSpawnPoints;

    void Start() override;
    void Update() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& leftLaneCars() const { return leftCars_; }
    const std::vector<Engine::Ref<Engine::GameObject>>& rightLaneCars() const { return rightCars_; }

private:
    void SpawnCar();
    void Drive(std::vector<Engine::Ref<Engine::GameObject>>& lane, float laneSpeed, float dt);

    std::vector<Engine::Ref<Engine::GameObject>> leftCars_;
    std::vector<Engine::Ref<Engine::GameObject>> rightCars_;
};
