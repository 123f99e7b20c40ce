/*
 * Shows both players' live scores and slides the bar in and out. Awake records the bar's resting
 * position, and the slides are measured from that, so it must be read before the first Show moves
 * the bar.
 */
#include "game/match/modes/PvpScoreBarView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/PvpPlayerCardView.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
constexpr float kSlide = 260;

void Fill(PvpPlayerCardView* card, const std::string& name, const PvpAvatar& avatar) {
    if (!card) return;
    card->SetName(name);
    card->SetAvatar(avatar.Face, avatar.Hair);
    card->ResetScore();
}
}  // namespace

void PvpScoreBarView::Awake() {
    if (_bar) _barHome = _bar->anchoredPosition();
}

void PvpScoreBarView::Show(const std::string& localName, const PvpAvatar& localAvatar,
                           const std::string& rivalName, const PvpAvatar& rivalAvatar) {
    gameObject()->SetActive(true);
    Fill(_localCard.Get(), localName, localAvatar);
    Fill(_rivalCard.Get(), rivalName, rivalAvatar);
    if (!_bar) return;
    Tweens::Kill(_bar.Get());
    // Starts 260 above home, wherever an interrupted slide left it: a home y of -80 starts at 180.
    _bar->SetAnchoredPosition(_barHome + Engine::Vector2{0, kSlide});
    Tweens::AnchorPos(_bar.Get(), _barHome, 0.4f)->SetEase(Ease::OutBack);
}

void PvpScoreBarView::SetScores(int localScore, int rivalScore) {
    if (PvpPlayerCardView* local = _localCard.Get()) {
        // A tie is neither losing nor leading, because the comparisons are strict.
        local->SetScore(localScore, localScore < rivalScore);
        local->SetLeading(localScore > rivalScore);
    }
    if (PvpPlayerCardView* rival = _rivalCard.Get()) {
        rival->SetScore(rivalScore, rivalScore < localScore);
        rival->SetLeading(rivalScore > localScore);
    }
}

void PvpScoreBarView::Hide() {
    if (!gameObject()->activeSelf()) return;
    if (!_bar) {
        gameObject()->SetActive(false);
        return;
    }
    // Stops a slide-in still running, which would pull the bar the other way.
    Tweens::Kill(_bar.Get());
    Engine::Ref<PvpScoreBarView> self(this);
    Tweens::AnchorPos(_bar.Get(), _barHome + Engine::Vector2{0, kSlide}, 0.3f)
        ->SetEase(Ease::InBack)
        .OnComplete([self] {
            // Hidden at the end of the slide, not before, or the slide would not be seen.
            if (self) self->gameObject()->SetActive(false);
        });
}
