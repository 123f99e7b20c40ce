/*
 * Finds a lane, then its pin listener, and unlocks the pins once. Any collider sets it off, not
 * just a ball.
 */
#include "game/match/lane/objects/LaneMiscTrigger.h"

#include "engine/core/Engine.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/PinListener.h"

Lane* LaneMiscTrigger::FindLane() const {
    if (Lane* own = GetComponentInParent<Lane>(true)) return own;
    return Engine::FindFirstObjectByType<Lane>();
}

void LaneMiscTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other || isTriggered) return;
    Lane* lane = FindLane();
    PinListener* pins = lane ? lane->pinListener.Get() : nullptr;
    // Falls back on a listener on the lane's own object when the lane's reference is empty.
    if (lane && !pins) pins = lane->GetComponent<PinListener>();
    if (!pins) {
        warning_.Warn("LaneMiscTrigger: no lane pins to free for \"" + gameObject()->name + "\"");
        return;
    }
    // Set after the lookup succeeded, so a failed attempt can be repeated by the next entry.
    isTriggered = true;
    pins->LockPinsPhysics(false);
}
