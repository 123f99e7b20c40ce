/*
 * Runs the waiting screen by using up two parallel lists of slots. Each connection picks an index,
 * removes that entry from both lists and swaps the placeholder for the filled slot, so the lists
 * hold just the slots still free. The authored lists are copied before the first removal, and
 * Reset refills the working lists from those copies.
 */
#include "game/match/round/Lobby.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/Localizer.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
std::string Localized(const char* key) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}
}  // namespace

void Lobby::Start() {
    TakeCopies();
}

void Lobby::TakeCopies() {
    // Only the first call copies. A later one would overwrite the authored lists with partly used
    // ones.
    if (copiesTaken_) return;
    copiesTaken_ = true;
    joiningPlayersCopy = joiningPlayers;
    connectedPlayersCopy = connectedPlayers;
}

void Lobby::SetLobbyActive(bool active, float duration) {
    if (!lobby) return;
    if (active) {
        lobby->SetActive(true);
        return;
    }
    Engine::Transform* t = lobby->transform();
    // Ends a slide already running on the root, so two moves do not compete for its position.
    Tweens::Kill(t);
    const float x = -static_cast<float>(Engine::Screen::width());
    if (duration <= 0) {
        Engine::Vector3 p = t->position();
        t->SetPosition({x, p.y, p.z});
        lobby->SetActive(false);
        return;
    }
    // The callback holds its own reference rather than the Lobby, and checks it because the root
    // may be gone when the slide ends.
    Engine::Ref<Engine::GameObject> root = lobby;
    Tweens::MoveX(t, x, duration)->SetEase(Ease::OutCubic).OnComplete([root] {
        if (root) root->SetActive(false);
    });
}

void Lobby::OnPlayerConnected(const std::shared_ptr<OnlinePlayer>& player, int) {
    // A participant may connect before Start has run, and the removals below must not happen
    // before the copy.
    TakeCopies();
    if (!player) return;
    // The index is drawn from the placeholders but used on both lists, so the filled slots must be
    // at least as many.
    if (joiningPlayers.empty() || connectedPlayers.size() < joiningPlayers.size()) {
        Engine::Debug::LogWarning("Lobby: no free slot for " + player->playerName);
        return;
    }
    const int slot = player->isLocalPlayer
                         ? 0
                         : Engine::Random::Range(0, static_cast<int>(joiningPlayers.size()));
    if (joiningPlayers[slot]) joiningPlayers[slot]->SetActive(false);
    joiningPlayers.erase(joiningPlayers.begin() + slot);
    // Kept before the erase, which drops the list's own reference. Erasing the same index from
    // both lists keeps them aligned: after slot 1 of 3 is taken, the old slot 2 is slot 1 in each.
    Engine::Ref<Engine::GameObject> filled = connectedPlayers[slot];
    connectedPlayers.erase(connectedPlayers.begin() + slot);
    if (filled) {
        filled->SetActive(true);
        if (Engine::Transform* name = filled->transform()->Find("NameTxt"))
            if (auto* label = name->gameObject()->GetComponent<Engine::UI::Label>())
                label->text = player->playerName;
        BumpAnimation(filled.Get());
    }
    if (joiningPlayers.empty() && onProgressText) onProgressText->text = Localized("Round.Done");
}

void Lobby::Reset() {
    TakeCopies();
    // Goes through the copies, because slots already taken are no longer in the working lists.
    for (auto& filled : connectedPlayersCopy)
        if (filled) filled->SetActive(false);
    for (auto& placeholder : joiningPlayersCopy)
        if (placeholder) placeholder->SetActive(true);
    joiningPlayers = joiningPlayersCopy;
    connectedPlayers = connectedPlayersCopy;
    if (onProgressText) onProgressText->text = Localized("Round.WaitingForPlayers");
}

void Lobby::BumpAnimation(Engine::GameObject* obj) {
    if (!obj) return;
    Tweens::PunchScale(obj->transform(), {0.3f, 0.3f, 0.3f}, 0.3f, 10, 0.7f);
}
