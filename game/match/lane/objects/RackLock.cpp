/*
 * Start looks for the trigger once; after that each physics step reads the lane's current pin list
 * and locks the pins, until the trigger reports isTriggered.
 */
#include "game/match/lane/objects/RackLock.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/Pin.h"
#include "game/match/lane/PinListener.h"
#include "game/match/lane/objects/LaneMiscTrigger.h"

void RackLock::Start() {
    if (!trigger) trigger = GetComponent<LaneMiscTrigger>();
    if (!trigger)
        warning_.Warn("RackLock: \"" + gameObject()->name + "\" has no pin-freeing trigger");
}

void RackLock::FixedUpdate() {
    LaneMiscTrigger* key = trigger.Get();
    // Nothing is unlocked here: once the trigger has acted, this object merely stops locking pins.
    if (!key || key->isTriggered) return;
    Lane* lane = GetComponentInParent<Lane>(true);
    PinListener* pins = lane ? lane->pinListener.Get() : nullptr;
    if (lane && !pins) pins = lane->GetComponent<PinListener>();
    if (!pins) return;
    // A new rack comes at every re-rack: its pins are held as soon as they stand.
    for (const Engine::Ref<Pin>& pin : pins->pins) {
        if (!pin) continue;
        Engine::Rigidbody* body = pin->rb.Get();
        // Pins already kinematic are skipped; one without a body cannot be checked, so it is
        // locked again each step.
        if (!body || !body->isKinematic()) pin->LockPhysics(true);
    }
}
