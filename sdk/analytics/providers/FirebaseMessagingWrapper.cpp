/*
 * Links Firebase messaging to two hooks held in FirebaseMessagingBindings, one supplying
 * configuration and one taking tokens. Start waits for Firebase's answer, and a success leads to
 * the permission step and then the token subscription. A token goes from the SDK through
 * OnTokenReceived to the main thread and into setPushToken. The hooks are looked up at each use,
 * so a replaced hook applies from the next call.
 */
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"

#include "engine/core/Application.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "vendor/firebase/FirebaseMessaging.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Vendor::Firebase::FirebaseMessaging;

FirebaseMessagingBindings*& BindingsPtr() {
    // Never freed, so a token that arrives late in shutdown still finds the bindings.
    static auto* bindings = new FirebaseMessagingBindings;
    return bindings;
}

// Tokens arrive on the messaging service's thread; the attribution provider is reached on
// the main thread.
void OnTokenReceived(const std::string& token) {
    if (token.empty()) return;
    // The token is copied because the reference may not outlive this callback.
    Utils::EngineThreadExecutor::SafeExecute([token] {
        const auto& set = FirebaseMessagingBindings::Get().setPushToken;
        if (set) set(token);
    });
}
}  // namespace

FirebaseMessagingBindings& FirebaseMessagingBindings::Get() {
    return *BindingsPtr();
}

// Assigns in place, so references obtained from Get stay valid while both hooks become empty.
void FirebaseMessagingBindings::Reset() {
    *BindingsPtr() = FirebaseMessagingBindings{};
}

void FirebaseMessagingWrapper::Start() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
    std::weak_ptr<bool> alive = alive_;
    Firebase::FirebaseInitializer::Subscribe([this, alive](bool success) {
        // The component can be destroyed before Firebase answers, so the weak pointer is tested
        // before `this` is used.
        if (alive.lock()) OnFirebaseInitialized(success);
    });
}

void FirebaseMessagingWrapper::OnDestroy() {
    // Drops the only lasting owner of the flag, which turns a pending answer into a no-op.
    alive_.reset();
}

void FirebaseMessagingWrapper::OnFirebaseInitialized(bool success) {
    auto& log = AnalyticsLogger::Main();
    if (!success) {
        log.ErrorTag(TAG, "Firebase init failed, FirebaseMessaging wrapper will not start");
        return;
    }
    const auto& read = FirebaseMessagingBindings::Get().readMessagingConfig;
    // An unset hook and an empty answer both count as push notifications being off.
    const auto config = read ? read() : std::nullopt;
    if (config && config->pushNotificationsEnabled) {
        if (FirebaseMessaging::HasUserAuthorizedPermission(kPostNotifications)) {
            log.InfoTag(TAG, std::string(kPostNotifications) + " permission already granted");
        } else {
            log.InfoTag(TAG, std::string("Requesting ") + kPostNotifications + " permission");
            FirebaseMessaging::RequestUserPermission(kPostNotifications);
        }
    } else {
        log.InfoTag(TAG, "Push notifications permission request is disabled");
    }
    log.InfoTag(TAG, "Firebase messaging wrapper started");
    // Once per process: the token event outlives this component's scene.
    static bool subscribed = false;
    // The flag is shared by all instances. A second component still runs the permission step, but
    // adding the handler again would deliver each token twice.
    if (!subscribed) {
        subscribed = true;
        FirebaseMessaging::TokenReceived().Add(&OnTokenReceived);
    }
}

}  // namespace Zantry::Moxel::Internal::Analytics
