#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "sdk/analytics/providers/FirebaseConfigs.h"

namespace Zantry::Moxel::Internal::Analytics {

// What push messaging needs of the modules above it; the SDK host fills it at start-up.
struct FirebaseMessagingBindings {
    // The remote record (its defaults when empty or unanswered).
    std::function<std::optional<FirebaseMessagingConfig>()> readMessagingConfig;
    // Hands a push token to the attribution provider (the token is dropped when empty).
    std::function<void(const std::string&)> setPushToken;

    static FirebaseMessagingBindings& Get();
    static void Reset();
};

// Starts Firebase push messaging once Firebase is up: asks for the notification permission
// when remote configuration allows it, and passes every token to the attribution provider.
// A component of the SDK's host object; Android only.
class FirebaseMessagingWrapper final : public Engine::Component {
public:
    static constexpr const char* TAG = "FirebaseMessagingWrapper";
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    void Start() override;
    void OnDestroy() override;

private:
    void OnFirebaseInitialized(bool success);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zantry::Moxel::Internal::Analytics
