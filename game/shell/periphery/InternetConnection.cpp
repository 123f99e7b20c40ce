/*
 * Watches the device's reachability and pauses the game while it is offline. Start subscribes to
 * the SDK's init event; once that fires and the remote setting asks for it, CheckConnection runs
 * and then reschedules itself. isConnectionLost remembers the last state, so events, popup and
 * time scale change only on a transition. The retry button enters the same check.
 */
#include "game/shell/periphery/InternetConnection.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

namespace {
Engine::Ref<InternetConnection>& Cached() {
    // Allocated once and never freed, so no destructor runs on it at exit.
    static auto* instance = new Engine::Ref<InternetConnection>();
    return *instance;
}
}  // namespace

InternetConnection* InternetConnection::Instance() {
    if (!Cached()) Cached() = Engine::FindFirstObjectByType<InternetConnection>();
    return Cached().Get();
}

void InternetConnection::Start() {
    if (!Cached()) Cached() = this;
    subscribed_ = true;
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &InternetConnection::OnInitFinished));
    if (Engine::UI::Button* button = retryButton.Get())
        button->onClick.AddListener(
            Engine::Delegate<void()>::Bind(this, &InternetConnection::OnRetry));
}

void InternetConnection::OnDestroy() {
    if (subscribed_)
        ZantryMoxel::UnSubscribeOnInitFinishedEvent(
            ZantryMoxel::InitHandler::Bind(this, &InternetConnection::OnInitFinished));
    // Only the cached instance clears the cache; the end of another one leaves it alone.
    if (Cached().Get() == this) Cached() = nullptr;
}

void InternetConnection::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const auto config = MonetizationRemoteConfig::config;
    // A missing config counts as not required, and then no chain of checks starts.
    if (config && config->internetConnectionRequired) CheckConnection();
}

void InternetConnection::OnRetry() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
    CheckConnection();
}

void InternetConnection::CheckConnection() {
    const bool online =
        Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
    if (online && isConnectionLost) {
        // The flag changes before the handlers run, so a handler that checks again sees the new
        // state.
        isConnectionLost = false;
        onConnectionRestored.Invoke();
        if (lostConnectionPopup) lostConnectionPopup->SetActive(false);
        Engine::Time::SetTimeScale(1);
    } else if (!online && !isConnectionLost) {
        isConnectionLost = true;
        onConnectionLost.Invoke();
        if (lostConnectionPopup) lostConnectionPopup->SetActive(true);
        Engine::Time::SetTimeScale(0);
    }
    Engine::Ref<InternetConnection> self(this);
    ActionScheduler::DelayedCall(kCheckInterval, gameObject(), [self] {
        if (self) self->CheckConnection();
    });
}
