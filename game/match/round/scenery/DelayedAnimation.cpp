/*
 * Switches the animator off in Start and has ActionScheduler call PlayAnimation after `delay`; the
 * callback tests its Ref first, since the component may be gone by then.
 */
#include "game/match/round/scenery/DelayedAnimation.h"

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "game/shell/ActionScheduler.h"

void DelayedAnimation::Start() {
    if (animator) animator->SetEnabled(false);
    Engine::Ref<DelayedAnimation> self(this);
    ActionScheduler::DelayedCall(delay, gameObject(), [self] {
        if (self) self->PlayAnimation();
    });
}

void DelayedAnimation::PlayAnimation() {
    if (animator) animator->SetEnabled(true);
}
