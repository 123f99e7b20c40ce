/*
 * Builds the duel countdown as one tween sequence in which each number sets its text, pops the
 * badge in and fades it out. Play stores the sequence in _sequence, so that a second Play or
 * OnDestroy can kill it before it touches the view again. The callbacks hold a Ref to the view and
 * check it before use.
 */
#include "game/match/modes/PvpCountdownView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/shell/AudioManager.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void PvpCountdownView::OnDestroy() {
    if (_sequence) _sequence->Kill();
}

void PvpCountdownView::Play(int countFrom, std::function<void()> onGo) {
    if (_sequence) _sequence->Kill();
    gameObject()->SetActive(true);
    auto sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    Engine::Ref<PvpCountdownView> self(this);
    // Needs a countFrom of at least 0, or onGo does not run. With the default durations a number
    // takes 0.35 + 0.6 = 0.95 s, so from 3 onGo runs at about 2.85 s and the view hides at 3.8 s.
    for (int n = countFrom; n >= 0; --n) {
        auto step = [self, n, onGo] {
            if (!self) return;
            if (self->_numberText)
                self->_numberText->text = n == 0 ? self->_goLabel : std::to_string(n);
            if (self->_badge) self->_badge->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
            if (self->_badgeGroup) self->_badgeGroup->SetAlpha(0);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
            if (n == 0 && onGo) onGo();
        };
        // The first number shows as the countdown starts, not a frame later.
        if (n == countFrom)
            step();
        else
            sequence->AppendCallback(step);
        if (_badge) {
            auto pop = Tweens::Scale(_badge->transform(), 1.2f, _popDuration);
            pop->SetEase(Ease::OutBack);
            sequence->Append(pop);
        } else {
            // Keeps the timing the same without a badge.
            sequence->AppendInterval(_popDuration);
        }
        if (_badgeGroup) {
            sequence->Join(Tweens::Fade(_badgeGroup.Get(), 1, _popDuration));
            auto fade = Tweens::Fade(_badgeGroup.Get(), 0, _fadeDuration);
            fade->SetEase(Ease::InSine);
            sequence->Append(fade);
        } else {
            sequence->AppendInterval(_fadeDuration);
        }
    }
    sequence->OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
    _sequence = sequence;
}
