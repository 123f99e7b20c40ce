/*
 * Answers and records the notification permission calls from one shared scripted flag, and owns
 * the event that delivers tokens.
 */
#include "vendor/firebase/FirebaseMessaging.h"

#include "vendor/firebase/FirebaseStandIn.h"

namespace Vendor::Firebase {

using Internal = FirebaseStandIn::Internal;

Engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    // Allocated once and not destroyed, so a pool thread raising a token during shutdown still
    // finds the event.
    static auto* event = new Engine::Event<const std::string&>;
    return *event;
}

bool FirebaseMessaging::HasUserAuthorizedPermission(const std::string& permission) {
    // Read once so the record and the answer agree. The permission's name is recorded but does not
    // affect the answer.
    const bool granted = Internal::PermissionGranted();
    Internal::Record({"CheckPermission", permission, granted ? "granted" : "denied",
                      Internal::CollectionEnabled()});
    return granted;
}

void FirebaseMessaging::RequestUserPermission(const std::string& permission) {
    Internal::Record({"RequestPermission", permission, "", Internal::CollectionEnabled()});
    // The grant is immediate, so a check right after the request returns true.
    Internal::GrantPermission();
}

}  // namespace Vendor::Firebase
