#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine {
class Transform;
namespace UI {
class ScrollView;
}
}  // namespace Engine
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class LeagueManager;
class LeagueTabUI;
class Localizer;
struct LeagueItem;

// The league ladder: the menu's first tab while the remote setting `tournamentMode` is off.
// One tab per league tells what it is worth, the odds of its bag, its map packs and how far
// the player has come; showing it fills the selected league's trophy slider and scrolls that
// league into view. The tabs are filled once per scene, when the SDK has initialised, from
// the trophies of the moment the screen was created.
class LeagueUI : public MenuScreen {
public:
    static constexpr float kMapPreviewScale = 0.55f;
    // What the last league's slider reads as the next league's requirement.
    static constexpr int kLastLeagueTrophies = 8000;

    Engine::Ref<Engine::GameObject> leagueUI;          // the screen root
    std::vector<Engine::Ref<LeagueTabUI>> leagueTabs;  // one per league, by rank
    Engine::Ref<LeagueManager> leagueManager;          // the scene's when unset
    Engine::Ref<Engine::UI::ScrollView> scrollRect;
    Engine::Template mapPreviewPrefab;  // a preview with a MapPreviewUI

    int playerTrophies = 0;
    Engine::Ref<Localizer> localizer;

    void Awake() override;
    // The init-finished subscription: every object of the scene is awake by then, and after
    // a reload it runs at once.
    void Start() override;
    void OnDestroy() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::Ladder; }
    void SetLeagueInfos(const LeagueItem& leagueItem, LeagueTabUI& parent);
    void SetLeagueMaps(const LeagueItem& leagueItem, LeagueTabUI& parent);
    void SliderAnimation(const LeagueItem& leagueItem, LeagueTabUI& parent, float delay);

    void ShowLeaguePromotionUI(bool value, int trophiesDelta);
    void PromotionSliderAnimation(const LeagueItem& leagueItem, int trophiesDelta, float delay,
                                  bool isPromotion);
    void UnlockedMapAnimation(Engine::Transform* parent, float delay);

    // Whether the tabs have been filled this scene.
    bool filled() const { return filled_; }

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void FocusSelected();
    std::string Localized(const std::string& key);
    LeagueManager* Leagues();
    LeagueTabUI* TabOf(const LeagueItem& league) const;
    // The league at ladder position `index`, or null.
    const LeagueItem* At(int index);
    int NextRequirement(const LeagueItem& league);

    bool filled_ = false;
};
