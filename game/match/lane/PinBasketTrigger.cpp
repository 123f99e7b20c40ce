/*
 * Turns a pin collider entering the trigger into one PinBasketTrigger call on the Pin that owns
 * it.
 */
#include "game/match/lane/PinBasketTrigger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/match/lane/Pin.h"

void PinBasketTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag("Pin")) return;
    // The tagged collider sits on a model child, so the Pin is looked up on its parent.
    Engine::Transform* parent = other->transform()->parent();
    Pin* pin = parent ? parent->gameObject()->GetComponent<Pin>() : nullptr;
    if (!pin) return;
    if (std::any_of(pins.begin(), pins.end(),
                    [pin](const Engine::Ref<Pin>& p) { return p.Get() == pin; }))
        return;
    pins.emplace_back(pin);
    pin->PinBasketTrigger();
}
