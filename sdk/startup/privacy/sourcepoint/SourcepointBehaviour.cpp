/*
 * Bridges the consent platform's listener calls to the wrapper's events. Create puts a component
 * on a scene object that outlives scene loads, gives it a Forwarder that holds the wrapper weakly,
 * and registers that Forwarder; from then on each platform callback goes straight to the event of
 * the same name.
 */
#include "sdk/startup/privacy/sourcepoint/SourcepointBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/startup/privacy/sourcepoint/Sourcepoint.h"
#include "vendor/consent/ConsentPlatform.h"
#include "vendor/consent/IConsentListener.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

// The weak pointer keeps the platform's listener from prolonging the wrapper's life. Each call
// locks it first: a callback after the wrapper is gone does nothing, and a live wrapper stays
// alive until its handlers return.
class SourcepointBehaviour::Forwarder final : public Vendor::Consent::IConsentListener {
public:
    explicit Forwarder(std::weak_ptr<Sourcepoint> wrapper) : wrapper_(std::move(wrapper)) {}

    void OnConsentUIReady() override {
        if (auto w = wrapper_.lock()) w->onConsentUIReady.Invoke();
    }
    void OnConsentAction(const Vendor::Consent::ConsentAction& action) override {
        if (auto w = wrapper_.lock()) w->onConsentAction.Invoke(action);
    }
    void OnConsentError(const Vendor::Consent::ConsentError& error) override {
        if (auto w = wrapper_.lock()) w->onConsentError.Invoke(error);
    }
    void OnConsentUIFinished() override {
        if (auto w = wrapper_.lock()) w->onConsentUIFinished.Invoke();
    }
    void OnConsentReady(const Vendor::Consent::UserConsents& consents) override {
        if (auto w = wrapper_.lock()) w->onConsentReady.Invoke(consents);
    }

private:
    std::weak_ptr<Sourcepoint> wrapper_;
};

SourcepointBehaviour* SourcepointBehaviour::Create(std::weak_ptr<Sourcepoint> wrapper) {
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    Engine::World::DontDestroyOnLoad(object);
    auto* behaviour = object->AddComponent<SourcepointBehaviour>();
    behaviour->forwarder_ = std::make_shared<Forwarder>(std::move(wrapper));
    Vendor::Consent::ConsentPlatform::Instance().RegisterListener(behaviour->forwarder_);
    return behaviour;
}

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
