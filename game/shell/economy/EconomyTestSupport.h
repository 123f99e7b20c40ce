/*
 * Builds catalogue items in code and gives economy tests a fixture that turns them into a live
 * Inventory. The constructor fills `balls` and `gear`, and CreateInventory hands them over when it
 * is called, so a test that wants another catalogue changes those lists first. CreatePlayerInfos
 * has to come before CreateInventory, because an inventory without a player state loads nothing.
 * The saved state is read back through SavedInt and SavedString, and ReloadScene followed by the
 * two create calls plays a second launch.
 */
#pragma once

// What the economy's tests share: the shell's test world, a small catalogue built in code
// and a scriptable ad backend. Included by the *Test.cpp files only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/ConsumableItem.h"
#include "game/shell/economy/EconomyClock.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/LootBoxItem.h"
#include "sdk/startup/ZantryMoxel.h"

namespace EconomyTesting {

inline std::shared_ptr<BallItem> Ball(const std::string& id, Rarity rarity = Rarity::Common,
                                      StatType stat = StatType::Impact) {
    auto ball = std::make_shared<BallItem>();
    ball->id = id;
    ball->name = id;
    ball->nameLocalizationKey = "Item." + id;
    ball->icon = "icon_" + id;
    ball->rarity = rarity;
    ball->statType = stat;
    return ball;
}

inline std::shared_ptr<GearItem> Gear(const std::string& id, GearType type,
                                      Rarity rarity = Rarity::Common,
                                      StatType stat = StatType::Accuracy) {
    auto gear = std::make_shared<GearItem>();
    gear->id = id;
    gear->name = id;
    gear->nameLocalizationKey = "Item." + id;
    gear->icon = "icon_" + id;
    gear->gearType = type;
    gear->rarity = rarity;
    gear->statType = stat;
    return gear;
}

inline std::shared_ptr<ConsumableItem> Currency(const std::string& id, ConsumableType type) {
    auto item = std::make_shared<ConsumableItem>();
    item->id = id;
    item->name = id;
    item->type = type;
    return item;
}

class EconomyTest : public ShellTesting::ShellTest {
protected:
    EconomyTest() {
        // The starting balls take indexes 0 and 1, so "ball0" is balls[2] and "ball4" is balls[6].
        balls = {Ball(Inventory::kStartingBallIds[0]), Ball(Inventory::kStartingBallIds[1])};
        for (int i = 0; i < 6; ++i) balls.push_back(Ball("ball" + std::to_string(i)));
        gear = {Gear(Inventory::kStartingShirtId, GearType::Shirt),
                Gear(Inventory::kStartingShoesId, GearType::Shoes),
                Gear("shirt2", GearType::Shirt),
                Gear("shoes2", GearType::Shoes),
                Gear("gloves1", GearType::Gloves),
                Gear("gloves2", GearType::Gloves)};
        // The config is a static shared by the whole process; a new object per test keeps changed
        // values from reaching the next one.
        MonetizationRemoteConfig::config = std::make_shared<MonetizationRemoteConfig>();
    }
    ~EconomyTest() override {
        // The clock's source is also static and would outlive the fixture, so it is put back to
        // the device clock here.
        EconomyClock::SetSource(nullptr);
        Engine::Templates::Clear();
    }

    PlayerInfos* CreatePlayerInfos() {
        return Engine::GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    }
    // `beforeAwake` runs on the new inventory before it builds (to subscribe to it).
    Inventory* CreateInventory(const std::function<void(Inventory*)>& beforeAwake = {}) {
        auto* go = Engine::GameObject::Create("Inventory");
        Engine::World::BuildScope scope;  // the catalogues are set before Awake
        auto* inventory = go->AddComponent<Inventory>();
        // Only the pointers are copied: the inventory and the fixture share the same item objects,
        // while later changes to the fixture's lists do not reach the inventory.
        inventory->ballItems.assign(balls.begin(), balls.end());
        inventory->gearItems.assign(gear.begin(), gear.end());
        if (beforeAwake) beforeAwake(inventory);
        return inventory;
    }
    // A new scene: every object goes, the saved state stays.
    void ReloadScene() {
        // Pointers to the old PlayerInfos and Inventory must not be used after this; create both
        // again, the player state first.
        Engine::World::DestroyAll();
        Engine::Tweening::Tweens::Reset();
    }
    // The odd fallback tells a key that was not saved from a saved 0.
    static int SavedInt(const std::string& key, int fallback = -999) {
        return Engine::PlayerPrefs::GetInt(key, fallback);
    }
    static std::string SavedString(const std::string& key) {
        return Engine::PlayerPrefs::GetString(key, "<absent>");
    }

    // Rewarded videos complete at once with `rewardVideos`, interstitials with true;
    // placements are recorded.
    void ScriptAds() {
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        b.showRewardedVideo = [this](std::function<void(bool)> done, const std::string& p) {
            // The placement is recorded before `done` runs, so a callback already finds it in the
            // list. `rewardVideos` is read when the video is shown, so a test can change it
            // between two videos.
            rewardedPlacements.push_back(p);
            done(rewardVideos);
        };
        b.showInterstitial = [this](std::function<void(bool)> done, bool, const std::string& p) {
            interstitialPlacements.push_back(p);
            done(true);
        };
        b.rewardedVideoButtonShown = [this](const std::string& p) { buttonsShown.push_back(p); };
    }

    std::vector<std::shared_ptr<BallItem>> balls;
    std::vector<std::shared_ptr<GearItem>> gear;
    bool rewardVideos = true;
    std::vector<std::string> rewardedPlacements;
    std::vector<std::string> interstitialPlacements;
    std::vector<std::string> buttonsShown;
};

}  // namespace EconomyTesting
