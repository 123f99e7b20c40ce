/*
 * Draws the home tab from the selected league, the player's profile and the remote configs. Two
 * paths lead through it. Show toggles the hud objects and, when showing, redraws the league and
 * bag widgets and then animates the play button. Start subscribes to the SDK's init event, whose
 * handler draws the daily-rewards button, follows later claims and raises runLateUpdate, after
 * which LateUpdate refreshes the free-ticket button every frame. Widgets and collaborators may be
 * unset, so they are tested before use and what can't be filled is skipped.
 */
#include "game/match/modes/MainMenuUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/Utils.h"
#include "game/shell/economy/DailyRewards.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/Shop.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Zantry::Moxel::ZantryMoxel;

namespace {

constexpr float kSliderDuration = 0.5f;
constexpr float kShowAnimation = 0.3f;
// Used for the printed total alone. The number of progress icons comes from the size of
// lootBoxProgression, so a change here has to be matched there.
constexpr int kBagsToReach = 3;
constexpr const char* kFreeTicket = "free_ticket";

// Checks the index before calling GetChild and gives null for a null transform too, so lookups can
// be chained on a button with fewer children.
GameObject* ChildOf(Engine::Transform* t, int index) {
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    return t->GetChild(index)->gameObject();
}

void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// The parts of a button laid out as highlight (child 1) and a holder (child 2) of the timer
// icon (its child 0) and the label (its child 1).
struct OfferButtonParts {
    GameObject* highlight = nullptr;
    GameObject* holder = nullptr;
    GameObject* timerIcon = nullptr;
    Engine::UI::Label* label = nullptr;
};

// Finds the parts by child position, so reordering a button's children changes what gets toggled.
// A part that isn't there stays null, and callers test for it.
OfferButtonParts PartsOf(Engine::UI::Button* button) {
    OfferButtonParts parts;
    if (!button) return parts;
    Engine::Transform* t = button->transform();
    parts.highlight = ChildOf(t, 1);
    parts.holder = ChildOf(t, 2);
    if (parts.holder) {
        parts.timerIcon = ChildOf(parts.holder->transform(), 0);
        if (GameObject* label = ChildOf(parts.holder->transform(), 1))
            parts.label = label->GetComponentInChildren<Engine::UI::Label>(true);
    }
    return parts;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

}  // namespace

// With 150 trophies, 100 required and 300 for the next league this gives 50 / 200 = 0.25. In the
// last league the caller passes 0 as nextRequired, so 1500 trophies with 1000 required gives 500 /
// 10000 = 0.05. The result isn't clamped, and trophies below the requirement make it negative.
float MainMenuUI::LeagueProgress(int trophies, int required, int nextRequired) {
    float divisor = static_cast<float>(nextRequired - required);
    if (divisor < 1) divisor = 10000;
    return static_cast<float>(trophies - required) / divisor;
}

// Searches the scene again on each call while the field is unset, because the result isn't stored.
// UpdateFreeTicketButton calls this every frame, so setting the field spares that search.
LeagueManager* MainMenuUI::Leagues() const {
    return leagueManager ? leagueManager.Get() : Engine::FindFirstObjectByType<LeagueManager>();
}

Shop* MainMenuUI::ShopModel() const {
    return shop ? shop.Get() : Engine::FindFirstObjectByType<Shop>();
}

DailyRewards* MainMenuUI::Rewards() const {
    return dailyRewards ? dailyRewards.Get() : Engine::FindFirstObjectByType<DailyRewards>();
}

// Gives an empty string while there is no localizer, which blanks the label instead of failing.
std::string MainMenuUI::Localized(const std::string& key) const {
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

void MainMenuUI::Start() {
    if (!localizer) localizer = Localizer::Instance();
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &MainMenuUI::OnInitFinished));
}

void MainMenuUI::OnDestroy() {
    // Binds the same object and method as Start did, so that the event no longer holds a handler
    // to this object once it is gone.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &MainMenuUI::OnInitFinished));
    if (dailyRewardsSubscribed_)
        if (DailyRewards* rewards = Rewards())
            rewards->onDailyRewardClaimed.Remove(
                Engine::Delegate<void()>::Bind(this, &MainMenuUI::UpdateDailyRewardsButton));
}

void MainMenuUI::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // Drawn once directly, since the subscription below brings only the claims made from now on.
    UpdateDailyRewardsButton();
    if (DailyRewards* rewards = Rewards()) {
        rewards->onDailyRewardClaimed.AddOnce(
            Engine::Delegate<void()>::Bind(this, &MainMenuUI::UpdateDailyRewardsButton));
        dailyRewardsSubscribed_ = true;
    }
    // Until this is set LateUpdate does nothing, so the free-ticket button isn't touched before
    // the SDK has initialised.
    runLateUpdate = true;
}

void MainMenuUI::LateUpdate() {
    if (runLateUpdate) UpdateFreeTicketButton();
}

void MainMenuUI::Show(bool value) {
    Engine::Debug::Log(std::string("MainMenuUI: Show ") + (value ? "True" : "False"));
    for (auto& object : hud)
        if (object) object->SetActive(value);
    if (!value) return;
    UpdateProgressionInfos();
    AnimateMenuComponents(kShowAnimation);
}

// Returns before writing anything when there is no selected league or no profile, leaving the
// labels as they were. A league without a loot box still gets its name, index, images and slider.
void MainMenuUI::UpdateProgressionInfos() {
    if (!localizer) localizer = Localizer::Instance();
    LeagueManager* manager = Leagues();
    const LeagueItem* league = manager ? manager->SelectedLeague() : nullptr;
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!league || !infos) return;

    if (leagueNameText) leagueNameText->text = Localized(league->nameLocalizationKey);
    if (leagueIndexText)
        leagueIndexText->text = Localized("League.League") + " " + std::to_string(league->rank + 1);
    if (leagueImage) leagueImage->sprite = league->icon;
    if (leagueBackgroundImage) leagueBackgroundImage->sprite = league->menuLabelBackground;

    const auto& leagues = manager->Leagues();
    // Uses the rank as an index into the league list, so the list must be in rank order. For rank
    // 2 of three leagues, next is 3, which is out of range, and nextRequired becomes 0.
    const size_t next = static_cast<size_t>(league->rank) + 1;
    const int nextRequired =
        next < leagues.size() && leagues[next] ? leagues[next]->requiredTrophies : 0;
    if (Engine::UI::Slider* slider = leagueProgressionSlider.Get()) {
        // Put back to zero first so that the bar fills from empty at each refresh.
        slider->SetValue(0);
        Tweens::SliderValue(slider,
                            LeagueProgress(infos->trophies, league->requiredTrophies, nextRequired),
                            kSliderDuration)
            ->SetEase(Ease::OutSine);
    }

    const auto& bag = league->lootBox;
    if (!bag) return;
    const int count = infos->GetLootboxProgressCount(bag->name);
    if (lootBoxText)
        lootBoxText->text = Localized("Menu.ReachFinals") + " " + std::to_string(count) + "/" +
                            std::to_string(kBagsToReach);
    // Reads back the league name written to leagueNameText above, so that label has to be set
    // first.
    if (lootBoxNameText && localizer)
        lootBoxNameText->text = localizer->GetLocalizedString(
            "Lootbox.Bag", leagueNameText ? leagueNameText->text : std::string());
    // A count of 2 lights icons 0 and 1 and turns off the rest. A count above the number of icons
    // lights them all.
    for (size_t i = 0; i < lootBoxProgression.size(); ++i)
        SetActive(lootBoxProgression[i].Get(), static_cast<int>(i) < count);
    const auto config = MonetizationRemoteConfig::config;
    // Without a loaded config the value comes from a default-constructed one, so the defaults live
    // in that class alone.
    const bool bag3d = config ? config->lootbag3d : MonetizationRemoteConfig{}.lootbag3d;
    if (lootBoxImage) lootBoxImage->sprite = bag3d ? bag->icon3d : bag->icon;
}

void MainMenuUI::AnimateMenuComponents(float duration) {
    if (!playButton) return;
    Engine::Transform* t = playButton->transform();
    Engine::Vector3 scale = t->localScale();
    scale.x = 0;
    t->SetLocalScale(scale);
    // The button keeps zero width during the delay. With a duration of 0.3 it waits 0.45 seconds
    // and is full width at 0.75.
    Tweens::ScaleX(t, 1, duration)->SetEase(Ease::OutBack).SetDelay(1.5f * duration);
}

void MainMenuUI::UpdateFreeTicketButton() {
    if (!freeTicketWrap) return;
    const auto config = RemoteConfig::config;
    const RemoteConfig defaults;
    const bool tournamentMode = config ? config->tournamentMode : defaults.tournamentMode;
    const int unlockIndex =
        config ? config->tournamentUnlockLeagueIndex : defaults.tournamentUnlockLeagueIndex;
    LeagueManager* manager = Leagues();
    const LeagueItem* league = manager ? manager->SelectedLeague() : nullptr;
    if (!tournamentMode || !league || league->rank < unlockIndex) {
        freeTicketWrap->gameObject()->SetActive(false);
        return;
    }
    Shop* model = ShopModel();
    auto offer = model ? model->GetShopItem(kFreeTicket) : nullptr;
    if (!offer) {
        if (!missingTicketLogged_)
            Engine::Debug::LogWarning(std::string("MainMenuUI: the shop has no offer ") +
                                      kFreeTicket + "; the free-ticket button stays as it is");
        missingTicketLogged_ = true;
        return;
    }
    const OfferButtonParts parts = PartsOf(freeTicketWrap.Get());
    // During a cooldown the button can't be pressed, and its label shows the time left, rewritten
    // at each call.
    if (Shop::HasCooldown(*offer)) {
        freeTicketWrap->SetInteractable(false);
        SetActive(parts.highlight, false);
        if (parts.label)
            parts.label->text = Utils::TimeSpanToText(Shop::GetCooldown(*offer), false, false);
        SetActive(parts.timerIcon, true);
        return;
    }
    freeTicketWrap->SetInteractable(true);
    if (parts.label) parts.label->text = Localized("Shop.Free");
    SetActive(parts.timerIcon, false);
    SetActive(parts.highlight, true);
    // This runs every frame, so without the clearing one click would start as many purchases as
    // there had been frames.
    freeTicketWrap->onClick.RemoveAllListeners();
    // Held as Refs and tested again inside the callbacks, because the click and the purchase
    // result can come long after this call has returned.
    Engine::Ref<MainMenuUI> self(this);
    Engine::Ref<Shop> shopRef(model);
    freeTicketWrap->onClick.AddListener([self, shopRef] {
        PlayClick();
        if (!shopRef) return;
        shopRef->Purchase(kFreeTicket, [self] {
            if (self) self->UpdateFreeTicketButton();
        });
    });
}

void MainMenuUI::UpdateDailyRewardsButton() {
    if (!dailyRewardsButton) return;
    const auto config = MonetizationRemoteConfig::config;
    const int rewards =
        config ? config->numberOfDailyRewards : MonetizationRemoteConfig{}.numberOfDailyRewards;
    dailyRewardsButton->gameObject()->SetActive(rewards != 0);
    DailyRewards* daily = Rewards();
    // The saved claims are read before HasClaimedDailyReward is asked, so the branch below works
    // from what was stored.
    if (daily) daily->ReadSavedClaims();
    const OfferButtonParts parts = PartsOf(dailyRewardsButton.Get());
    if (daily && daily->HasClaimedDailyReward()) {
        SetActive(parts.highlight, false);
        SetActive(parts.holder, false);
        SetActive(parts.timerIcon, false);
    } else {
        SetActive(parts.holder, true);
        if (parts.label) parts.label->text = Localized("Generic.Claim");
        SetActive(parts.timerIcon, false);
        SetActive(parts.highlight, true);
    }
    // Runs again after each claim, so the old listener is dropped first to keep one click from
    // opening the rewards twice.
    dailyRewardsButton->onClick.RemoveAllListeners();
    Engine::Ref<DailyRewards> dailyRef(daily);
    dailyRewardsButton->onClick.AddListener([dailyRef] {
        PlayClick();
        if (dailyRef) dailyRef->Show(true);
    });
}
