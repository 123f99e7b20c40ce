/*
 * Runs a looping row of tiles and a self-renewing chain of car spawns. Start books the first
 * SpawnCar, and each spawn books the next after a random delay. New cars go into one of two lane
 * lists, which Update advances through Drive and a per-car timer empties again.
 */
#include "game/match/round/scenery/EndlessBackground.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/shell/ActionScheduler.h"

using Engine::GameObject;
using Engine::Ref;

void EndlessBackground::Start() {
    Ref<EndlessBackground> self(this);
    ActionScheduler::DelayedCall(0, gameObject(), [self] {
        if (self) self->SpawnCar();
    });
}

void EndlessBackground::Update() {
    const float dt = Engine::Time::deltaTime();
    const size_t n = backgroundTiles.size();
    for (size_t i = 0; i < n; ++i) {
        Engine::Transform* tile = backgroundTiles[i].Get();
        if (!tile || !(tile->position().z < endPosition)) continue;
        // Tile 0 follows the last tile, which closes the ring. Rejoining happens before the slide
        // below, so both tiles then move by the same step and the gap holds.
        Engine::Transform* before = backgroundTiles[i == 0 ? n - 1 : i - 1].Get();
        if (before && before->childCount() > 0) tile->SetPosition(before->GetChild(0)->position());
    }
    for (const auto& tile : backgroundTiles)
        if (tile) tile->SetPosition(tile->position() - tile->forward() * (speed * dt));
    if (!spawnCars) return;
    Drive(leftCars_, carSpeed.x, dt);
    Drive(rightCars_, carSpeed.y, dt);
}

void EndlessBackground::Drive(std::vector<Ref<GameObject>>& lane, float laneSpeed, float dt) {
    // Cars destroyed elsewhere leave null refs here, which the loop below would dereference.
    std::erase_if(lane, [](const Ref<GameObject>& car) { return !car; });
    for (const auto& car : lane) {
        Engine::Transform* t = car->transform();
        t->SetPosition(t->position() + t->forward() * (laneSpeed * dt));
    }
}

void EndlessBackground::SpawnCar() {
    if (!spawnCars) return;
    Ref<EndlessBackground> self(this);
    // A null spawn point or a missing template still books the next try, while empty lists end the
    // chain.
    auto next = [self] {
        if (!self) return;
        const float delay = Engine::Random::Range(self->spawnRate.x, self->spawnRate.y);
        ActionScheduler::DelayedCall(delay, self->gameObject(), [self] {
            if (self) self->SpawnCar();
        });
    };
    if (cars.empty() || carSpawnPoints.empty()) {
        Engine::Debug::LogWarning("EndlessBackground: no cars or no spawn points");
        return;
    }
    const Engine::Template& car =
        cars[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(cars.size())))];
    const int index = Engine::Random::Range(0, static_cast<int>(carSpawnPoints.size()));
    Engine::Transform* point = carSpawnPoints[static_cast<size_t>(index)].Get();
    if (!point) return next();
    // Under the backdrop's object, so the cars go when the backdrop is hidden.
    GameObject* go =
        Engine::Instantiate(car, point->position(), Engine::Quaternion::identity(), transform());
    if (!go) {
        Engine::Debug::LogWarning("EndlessBackground: no car template \"" + car.name + "\"");
        return next();
    }
    go->transform()->SetLocalScale(point->localScale());
    auto& lane = index == 0 ? leftCars_ : rightCars_;
    lane.emplace_back(go);
    Ref<GameObject> spawned(go);
    const bool left = index == 0;
    // Captures the lane as a flag, not a reference to the list, because the component may be gone
    // when the timer fires. A car that is already destroyed needs no work.
    ActionScheduler::DelayedCall(kCarLifetime, gameObject(), [self, spawned, left] {
        if (!self || !spawned) return;
        auto& cars = left ? self->leftCars_ : self->rightCars_;
        std::erase(cars, spawned);
        Engine::Destroy(spawned.Get());
    });
    next();
}
