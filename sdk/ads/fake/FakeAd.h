#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// One placeholder view of the fake mediation: a root object shown while the ad is on
// screen and a button that counts as a click on the ad.
class FakeAd : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> rootView;
    Engine::Ref<Engine::UI::Button> viewButton;
    std::function<void()> onClick;

    FakeAd() = default;
    FakeAd(const FakeAd&) = delete;
    FakeAd& operator=(const FakeAd&) = delete;

    virtual void StartAd();
    virtual void StopAd();
    bool IsVisible() const;

    void Awake() override;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
