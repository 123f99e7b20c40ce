/*
 * The shrink tween's completion deactivates the object through a Ref, tested first because the
 * object may be gone by then.
 */
#include "game/match/round/scenery/TriggerVideo.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void TriggerVideo::OnTriggerEnter(Engine::Collider*) {
    Engine::Ref<Engine::GameObject> self(gameObject());
    Tweens::Scale(transform(), 0.0f, kShrinkDuration)->SetEase(Ease::OutBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
