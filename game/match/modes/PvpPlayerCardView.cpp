/*
 * Writes a player's name, portrait, score and leader mark into parts that may be missing. _score
 * remembers the last number shown, so a repeated score is not rewritten and a gain can be told
 * from a loss.
 */
#include "game/match/modes/PvpPlayerCardView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

void ShowSprite(Engine::UI::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetEnabled(!sprite.empty());
}

}  // namespace

void PvpPlayerCardView::SetName(const std::string& name) {
    if (_nameText) _nameText->text = name;
}

void PvpPlayerCardView::SetAvatar(const std::string& face, const std::string& hair) {
    ShowSprite(_faceImage.Get(), face);
    ShowSprite(_hairImage.Get(), hair);
}

void PvpPlayerCardView::SetScore(int score, bool isLosing) {
    Engine::UI::Label* text = _scoreText.Get();
    if (!text) return;
    // Set before the equal-score return: an unchanged 30 can become the losing score when the
    // other side's moves.
    text->color = isLosing ? _losingScoreColour : _scoreColour;
    if (score == _score) return;
    const int previous = _score;
    _score = score;
    text->text = std::to_string(score);
    // Only a gain is punched: a score that goes down just changes.
    if (previous >= 0 && previous < score) {
        // Ends a running punch first, so the new one starts from the resting scale.
        Tweens::Complete(text->transform());
        Tweens::PunchScale(text->transform(), {0.35f, 0.35f, 0.35f}, 0.35f, 6, 0.6f);
    }
}

void PvpPlayerCardView::SetLeading(bool isLeading) {
    Engine::GameObject* tag = _leadTag.Get();
    if (!tag || tag->activeSelf() == isLeading) return;
    tag->SetActive(isLeading);
    if (!isLeading) return;
    tag->transform()->SetLocalScale({0, 0, 0});
    Tweens::Scale(tag->transform(), 1.0f, 0.25f)->SetEase(Ease::OutBack);
}

void PvpPlayerCardView::ResetScore() {
    // -1 makes SetScore write the 0 even over a shown 0, and without a punch.
    _score = -1;
    SetScore(0, false);
    SetLeading(false);
}
