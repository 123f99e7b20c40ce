/*
 * Walks through a menu tutorial by showing one text and one mask at a time. Begin asks the tab bar
 * to hold to a tab, resets the index and calls NextStep, which shows the current step and then
 * advances. After FollowProfile, the profile's update event calls NextStep too.
 */
#include "game/match/modes/MenuTutorial.h"

#include "engine/core/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/menu/TabBar.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Uses the profile stored in followed_, since Infos could return a different one by now.
void MenuTutorial::OnDestroy() {
    if (PlayerInfos* infos = followed_.Get())
        infos->onUpdateInfo.Remove(Engine::Delegate<void()>::Bind(this, &MenuTutorial::NextStep));
    followed_ = nullptr;
}

PlayerInfos* MenuTutorial::Infos() const {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->playerInfos) return hub->playerInfos.Get();
    return PlayerInfos::Instance();
}

PlayerLevel* MenuTutorial::Level() {
    if (!playerLevel) playerLevel = Engine::FindFirstObjectByType<PlayerLevel>(true);
    return playerLevel.Get();
}

TabBar* MenuTutorial::Tabs() {
    if (!tabBar) tabBar = Engine::FindFirstObjectByType<TabBar>(true);
    return tabBar.Get();
}

void MenuTutorial::Begin(int tab) {
    if (TabBar* bar = Tabs())
        bar->SetDesiredTab(tab);
    else
        Engine::Debug::LogWarning("MenuTutorial: no tab bar to hold to tab " + std::to_string(tab));
    // Set before NextStep, which returns at once while this is false.
    isTutoActive = true;
    tutoStepIndex = 0;
    SetActive(panel, true);
    NextStep();
}

void MenuTutorial::FollowProfile() {
    PlayerInfos* infos = Infos();
    if (!infos) return;
    infos->onUpdateInfo.Add(Engine::Delegate<void()>::Bind(this, &MenuTutorial::NextStep));
    followed_ = infos;
}

void MenuTutorial::NextStep() {
    if (!isTutoActive) return;
    const int shown = tutoStepIndex;
    // Once the index passes the end nothing matches, so with two texts the third call hides both.
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) SetActive(texts[i], i == shown);
    for (int i = 0; i < static_cast<int>(backgroundMask.size()); ++i)
        SetActive(backgroundMask[i], i == shown);
    tutoStepIndex += 1;
}
