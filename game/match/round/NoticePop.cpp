/*
 * Plays a pop as two scale tweens queued together on the notice's transform, the second delayed
 * past the first and the hold.
 */
#include "game/match/round/NoticePop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void PopNotice(Engine::GameObject* notice, float grow, float hold, float shrink) {
    if (!notice) return;
    Engine::Ref<Engine::GameObject> held(notice);
    Engine::Transform* t = notice->transform();
    // Without this, an earlier pop's shrink could still hide the notice during the new one.
    Tweens::Kill(t);
    t->SetLocalScale(Engine::Vector3::zero());
    notice->SetActive(true);
    Tweens::Scale(t, 1.0f, grow)->SetEase(Ease::OutBack);
    // With 0.3, 1 and 0.2 the shrink starts at 1.3 s and ends at 1.5 s.
    Tweens::Scale(t, 0.0f, shrink)->SetEase(Ease::InBack).SetDelay(grow + hold).OnComplete([held] {
        if (!held) return;
        held->transform()->SetLocalScale(Engine::Vector3::one());
        held->SetActive(false);
    });
}
