#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Zantry::Moxel::Internal::DebugScreen {

// The two ad-state badge switches, kept in the engine's key-value store (default on) and
// switched with the access button.
class AdsDebugManager {
public:
    static constexpr const char* SHOW_INTERSTITIAL_AD_BADGE_KEY = "Zantry_DebugFSBadge";
    static constexpr const char* SHOW_REWARDED_VIDEO_AD_BADGE_KEY = "Zantry_DebugRVBadge";
    static constexpr int DEFAULT_ENABLED_VALUE = 1;

    static bool IsInterstitialAdStateBadgeEnabled();
    static void SetInterstitialAdStateBadgeEnabled(bool flag);
    static bool IsRewardedVideoAdStateBadgeEnabled();
    static void SetRewardedVideoAdStateBadgeEnabled(bool flag);

    static Engine::Event<>& interstitialAdStateBadgeChanged();
    static Engine::Event<>& rewardedVideoAdStateBadgeChanged();
    // Forgets the flags and the subscriptions (a new process, for tests).
    static void Reset();

private:
    static void Initialize();
};

// A small coloured square showing one ad format's loading state.
class DebugAdStateBadge : public Engine::Component {
public:
    static constexpr float RefreshInterval = 0.5f;

    Engine::Ref<Engine::GameObject> badgeObject;
    Engine::Ref<Engine::UI::Image> stateObject;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual bool IsEnabled() const = 0;
    virtual Engine::Color StateColor() const = 0;

protected:
    virtual Engine::Event<>& Changed() const = 0;

private:
    void Apply();
    Engine::Routine Refresh();
    std::shared_ptr<Engine::Coroutine> _refreshCoroutine;
    bool subscribed_ = false;
};

class DebugInterstitialAdStateBadge : public DebugAdStateBadge {
public:
    bool IsEnabled() const override;
    Engine::Color StateColor() const override;

protected:
    Engine::Event<>& Changed() const override;
};

class DebugRewardedVideoAdStateBadge : public DebugAdStateBadge {
public:
    bool IsEnabled() const override;
    Engine::Color StateColor() const override;

protected:
    Engine::Event<>& Changed() const override;
};

}  // namespace Zantry::Moxel::Internal::DebugScreen
