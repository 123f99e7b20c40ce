/*
 * Reports a ball's entry to the tutorial manager, unless the gate is marked passed or no manager
 * is set.
 */
#include "game/match/lane/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "game/match/round/TutorialManager.h"

void TutorialTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (hasBeenPassed || !other || !other->CompareTag("Ball")) return;
    if (TutorialManager* tutorial = tutorialManager.Get()) tutorial->GatePassed();
}
