#include "game/match/round/RoundNotif.h"

#include "engine/tween/Tweens.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void RoundNotif::ShowExtraLifeNotification() {
    if (!extraLifeNotification) return;
    Engine::Ref<Engine::GameObject> notice = extraLifeNotification;
    Engine::Transform* t = notice->transform();
    Tweens::Kill(t);
    t->SetLocalScale(Engine::Vector3::zero());
    notice->SetActive(true);
    Tweens::Scale(t, 1.0f, 0.5f)->SetEase(Ease::OutBack);
    Tweens::Scale(t, 0.0f, 0.5f)->SetEase(Ease::InBack).SetDelay(2.0f).OnComplete([notice] {
        if (!notice) return;
        notice->transform()->SetLocalScale(Engine::Vector3::one());
        notice->SetActive(false);
    });
}
