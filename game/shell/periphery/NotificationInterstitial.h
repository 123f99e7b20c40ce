#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class OneHundredPinManager;
class PinSurvivalManager;

enum class InterstitialType { OneHunderdPin, PinSurvival };

// At every menu load, invites the player to a side mode: the 100-pin mode after 7 completed
// games, pin survival after 9. The invitation panels are the modes' own; this picks the
// moment, opens one and closes them. Keeps no state. Main thread only.
class NotificationInterstitial : public Engine::Component {
public:
    static constexpr int kOneHundredPinGames = 7;
    static constexpr int kPinSurvivalGames = 9;

    // ---- authored ----
    Engine::Ref<Engine::GameObject> interstitialWrap;
    Engine::Ref<Engine::GameObject> background;
    Engine::Ref<OneHundredPinManager> oneHunderdPinManager;
    Engine::Ref<PinSurvivalManager> pinSurvivalManager;

    void Start() override;
    void OnDestroy() override;

    void ShowNotification(InterstitialType interstitialType);
    void Show(bool value);

    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);

private:
    bool subscribed_ = false;
};

const char* ToString(InterstitialType type);
