/*
 * Turns the finger's vertical travel into a world z for the pouch and the ball, and keeps both
 * ropes stretched. UpdateSlingShot eases the two objects towards that z and leaves their x and y
 * alone, while Update stretches each rope between its current ends, so the ropes follow whatever
 * moved those ends.
 */
#include "game/match/ball/visuals/SlingShot.h"

#include <algorithm>

#include "engine/core/Engine.h"

using Engine::Transform;
using Engine::Vector3;

namespace {

void Stretch(Transform* cylinder, const Transform* start, const Transform* end) {
    if (!cylinder || !start || !end) return;
    cylinder->SetPosition(start->position());
    cylinder->LookAt(end->position());
    Vector3 scale = cylinder->localScale();
    scale.z = Vector3::Distance(start->position(), end->position());
    cylinder->SetLocalScale(scale);
}

void PullTowards(Transform* t, float z, float fraction) {
    if (!t) return;
    const Vector3 at = t->position();
    t->SetPosition(Vector3::Lerp(at, {at.x, at.y, z}, fraction));
}

}  // namespace

float SlingShot::PullFor(float share) {
    // Below the range the formula would turn negative, so it stops at 0; min caps the top. A share
    // of 0.075 gives 0.225 * 2 / 0.3 = 1.5.
    if (share < -kPullTravel) return 0;
    return (std::min(share, kPullTravel) + kPullTravel) * kMaxPull / (2 * kPullTravel);
}

void SlingShot::Update() {
    Stretch(cylinderRopeR.Get(), ropeStartR.Get(), ropeEndR.Get());
    Stretch(cylinderRopeL.Get(), ropeStartL.Get(), ropeEndL.Get());
}

void SlingShot::UpdateSlingShot(Engine::Vector2 touchPosition, Engine::Vector2 touchStartPosition) {
    const float height = static_cast<float>(Engine::Screen::height());
    const float share = height > 0 ? (touchPosition.y - touchStartPosition.y) / height : 0.0f;
    const float z = PullFor(share);
    // A frame of 0.1 s or longer reaches the target in one step.
    const float fraction = Engine::Mathf::Clamp01(10 * Engine::Time::deltaTime());
    PullTowards(ballSlot.Get(), z, fraction);
    PullTowards(ball.Get(), z, fraction);
}

void SlingShot::Show(bool show) {
    Engine::GameObject* device = slingshot.Get();
    if (!device) return;
    device->SetActive(show);
    device->transform()->SetPosition(spawnPoint);
}

void SlingShot::SetSpawnpoint(Vector3 position) {
    spawnPoint = position;
}
