/*
 * Fills the ball notice from the inventory and moves it with two chained tweens: in to x = 0,
 * then, after the stay, back out by its own width. ShowNotif keeps the ball, refreshes the
 * contents and replaces a running slide. Both tweens are held in turn by slideTween_, so KillSlide
 * stops whichever half is under way. isShown is set at the call and cleared when the slide out
 * ends or HideNotif cuts it short.
 */
#include "game/match/round/EquippedBallNotif.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/Localizer.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/ItemSummary.h"

using Engine::Ref;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
constexpr int kRarityBadges = 4;
}

// An unset inventory is searched for on each call; the result is not stored.
Inventory* EquippedBallNotif::Equipment() const {
    if (inventory) return inventory.Get();
    return Engine::FindFirstObjectByType<Inventory>(true);
}

void EquippedBallNotif::KillSlide() {
    if (slideTween_) slideTween_->Kill();
    slideTween_ = nullptr;
}

void EquippedBallNotif::ShowNotif(std::shared_ptr<const BallItem> item) {
    ballItem = std::move(item);
    // Without a ball, an inventory or a summary the old contents stay, but the notice still slides
    // in.
    if (ballItem)
        if (Inventory* equipment = Equipment())
            if (const ItemSummary* summary = equipment->GetItemSummary(ballItem->id))
                RefreshUI(*summary);
    isShown = true;
    Engine::UI::RectTransform* notice = equippedBallNotif.Get();
    if (!notice) return;
    notice->gameObject()->SetActive(true);
    KillSlide();

    // The casts drop any fraction of the width. The slide starts one width to the right of its
    // resting place and leaves y alone.
    const float width = static_cast<float>(static_cast<int>(notice->rect().width));
    notice->SetAnchoredPosition({width, notice->anchoredPosition().y});
    // The tweens can outlast this component, so their callbacks hold a Ref and test it before use.
    Ref<EquippedBallNotif> self(this);
    slideTween_ = Tweens::AnchorPosX(notice, 0, kSlideDuration);
    slideTween_->SetEase(Ease::OutQuart).OnComplete([self, width] {
        if (!self || !self->equippedBallNotif) return;
        self->slideTween_ =
            Tweens::AnchorPosX(self->equippedBallNotif.Get(), width, kSlideDuration);
        self->slideTween_->SetEase(Ease::InQuart).SetDelay(kStay).OnComplete([self] {
            if (!self) return;
            if (self->equippedBallNotif) self->equippedBallNotif->gameObject()->SetActive(false);
            self->isShown = false;
        });
    });
}

void EquippedBallNotif::HideNotif() {
    // A killed tween does not run its completion, so hiding and clearing isShown have to be done
    // here.
    KillSlide();
    if (equippedBallNotif) equippedBallNotif->gameObject()->SetActive(false);
    isShown = false;
}

void EquippedBallNotif::RefreshUI(const ItemSummary& summary) {
    // The cast gives null for an item that is no ball, and nothing on the notice changes.
    auto ball = std::dynamic_pointer_cast<const BallItem>(summary.item);
    if (!ball) return;
    Localizer* localizer = Localizer::Instance();
    if (ballPreviewImage) ballPreviewImage->sprite = ball->icon;
    // A whole number reads the same as text, which keeps the formatter's argument simple.
    if (ballLevelText && localizer)
        ballLevelText->text =
            localizer->GetLocalizedString("Round.BallLevel", std::to_string(summary.values.level));
    if (impactLevelText && localizer)
        impactLevelText->text =
            localizer->GetLocalizedString("Inventory.Impact", summary.values.statValue);
    if (!equippedBallNotif) return;
    Engine::Transform* first = equippedBallNotif->transform()->childCount() > 0
                                   ? equippedBallNotif->transform()->GetChild(0)
                                   : nullptr;
    Engine::Transform* badges = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    if (!badges) return;
    // The rarity's number is the index of its badge: 2 shows the third child and hides the others.
    const int shown = static_cast<int>(ball->rarity);
    for (int i = 0; i < kRarityBadges && i < badges->childCount(); ++i)
        badges->GetChild(i)->gameObject()->SetActive(i == shown);
}
