#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Vendor::Firebase {

// Stand-in for Firebase Messaging and the notification permission it asks for. Tokens are
// raised on a pool thread (FirebaseStandIn::DeliverToken), as the device's service does.
// The permission calls are recorded ("CheckPermission", "RequestPermission").
class FirebaseMessaging {
public:
    static Engine::Event<const std::string&>& TokenReceived();
    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);
};

}  // namespace Vendor::Firebase
