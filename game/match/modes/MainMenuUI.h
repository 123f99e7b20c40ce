#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
class Slider;
}  // namespace Engine::UI
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class DailyRewards;
class LeagueManager;
class Localizer;
class Shop;

// The home tab: the player's league and its trophy progress towards the next one, the
// progress towards the league's loot bag, the play button, the daily-rewards button and
// the tournament's free-ticket button. Writes nothing itself but through the shop's
// purchase. The free-ticket countdown runs at the end of every frame once the SDK has
// initialised.
class MainMenuUI : public MenuScreen {
public:
    std::vector<Engine::Ref<Engine::GameObject>> hud;
    Engine::Ref<LeagueManager> leagueManager;  // the scene's when unset
    Engine::Ref<Shop> shop;
    Engine::Ref<DailyRewards> dailyRewards;
    Engine::Ref<Engine::GameObject> playButton;
    // A button: child 1 its free-offer highlight, child 2 the timer icon (child 0) and the
    // label (child 1). The daily-rewards button is laid out the same.
    Engine::Ref<Engine::UI::Button> freeTicketWrap;
    Engine::Ref<Engine::UI::Button> dailyRewardsButton;
    Engine::Ref<Engine::UI::Label> leagueIndexText;
    Engine::Ref<Engine::UI::Label> leagueNameText;
    Engine::Ref<Engine::UI::Image> leagueImage;
    Engine::Ref<Engine::UI::Image> leagueBackgroundImage;
    Engine::Ref<Engine::UI::Slider> leagueProgressionSlider;
    Engine::Ref<Engine::UI::Label> lootBoxNameText;
    Engine::Ref<Engine::UI::Label> lootBoxText;
    Engine::Ref<Engine::UI::Image> lootBoxImage;
    std::vector<Engine::Ref<Engine::GameObject>> lootBoxProgression;
    Engine::Ref<Localizer> localizer;
    bool runLateUpdate = false;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::Home; }
    void UpdateProgressionInfos();
    void AnimateMenuComponents(float duration);
    void UpdateFreeTicketButton();
    void UpdateDailyRewardsButton();

    // Trophy progress from the selected league towards the next one: (trophies - required)
    // / (next's required - required), a divisor below 1 read as 10000 (the last league, or
    // two leagues that need the same trophies).
    static float LeagueProgress(int trophies, int required, int nextRequired);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    LeagueManager* Leagues() const;
    Shop* ShopModel() const;
    DailyRewards* Rewards() const;
    std::string Localized(const std::string& key) const;

    bool dailyRewardsSubscribed_ = false;
    bool missingTicketLogged_ = false;  // checked every frame: said once
};
