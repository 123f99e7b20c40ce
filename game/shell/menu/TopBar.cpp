/*
 * Copies the player's currency counts into the labels at the top of the menu, once at start and
 * again on each onUpdateInfo event. Start remembers the PlayerInfos it subscribed to, so OnDestroy
 * unsubscribes from that same object.
 */
#include "game/shell/menu/TopBar.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/PlayerInfos.h"

namespace {
void Write(const Engine::Ref<Engine::UI::Label>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void TopBar::Start() {
    if (PlayerInfos* infos = PlayerInfos::Instance()) {
        infos->onUpdateInfo.Add(Engine::Delegate<void()>::Bind(this, &TopBar::Refresh));
        subscribed_ = infos;
    }
    Refresh();
}

void TopBar::OnDestroy() {
    if (subscribed_)
        subscribed_->onUpdateInfo.Remove(Engine::Delegate<void()>::Bind(this, &TopBar::Refresh));
}

void TopBar::Refresh() {
    PlayerInfos* infos = PlayerInfos::Instance();
    // Without a PlayerInfos the labels keep the text they had.
    if (!infos) return;
    Write(coinsText, infos->coins);
    Write(skillPointsText, infos->skillPoints);
    Write(gemsText, infos->gems);
    Write(trophiesText, infos->trophies);
    Write(tournamentTicketsText, infos->tickets);
}
