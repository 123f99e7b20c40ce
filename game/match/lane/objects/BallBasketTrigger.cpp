/*
 * Turns a ball's entry into several pin-fall reports, then ignores further balls until a delayed
 * call re-arms it.
 */
#include "game/match/lane/objects/BallBasketTrigger.h"

#include "game/match/lane/PinListener.h"
#include "game/shell/ActionScheduler.h"

void BallBasketTrigger::Start() {
    pinListener = GetComponentInParent<PinListener>(true);
}

void BallBasketTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other) || hasBeenTriggered) return;
    // Looks again in case the parents held no listener at start; a failed lookup leaves the basket
    // armed.
    if (!pinListener) pinListener = GetComponentInParent<PinListener>(true);
    PinListener* pins = pinListener.Get();
    if (!pins) {
        warning_.Warn("BallBasketTrigger: no lane pins above \"" + gameObject()->name +
                      "\"; the basket counts nothing");
        return;
    }
    // With 5 points the listener gets five falls, each without a pin; 0 points report none.
    for (int i = 0; i < points; ++i) pins->OnPinFallen(nullptr);
    hasBeenTriggered = true;
    Engine::Ref<BallBasketTrigger> self(this);
    ActionScheduler::DelayedCall(kRearmDelay, gameObject(), [self] {
        if (self) self->hasBeenTriggered = false;
    });
}
