#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Shop;

// The shop tab. Until its screen comes: showing and hiding the panel and its background, and
// the tab bar's badge test.
class ShopUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> shopPanel;
    Engine::Ref<Engine::GameObject> shopBackground;
    Engine::Ref<Shop> shop;  // the scene's when unset

    virtual void Show(bool value);
    // The tab bar's badge: a free offer is ready.
    bool HasNewGiftNotification() const { return HasNewGiftAvailable(); }
    // False only while "free_coins", "free_gems", "free_lootbox" and "skillpoint_1" all have
    // a cooldown.
    bool HasNewGiftAvailable() const;
};
