#pragma once

#include <exception>
#include <string>

namespace Zantry::Moxel::Firebase {

// Our layer over Crashlytics. Calls pass only while the reporter is ready: Firebase started
// after an explicit analytics consent and reported success, and collection is on. Calls made
// while it is not ready are dropped, not kept for later.
//
// Collection follows the player's analytics consent: a withdrawn consent switches it off and
// makes the reporter not ready; a later consent switches it on again.
class FirebaseCrashlyticsWrapper {
public:
    static constexpr const char* TAG = "FirebaseCrashlyticsWrapper";

    // Safe from any thread.
    static bool IsReady();

    // The handler of the host's analytics-consent event.
    static void SubscribeToFirebaseInitialization(bool consent);
    static void OnFirebaseInitialized(bool success);

    static void SetLevelStart(const std::string& level);
    static void SetLevelFinish(const std::string& level);
    // Safe from any thread.
    static void Log(const std::string& message);
    static void LogException(const std::exception& exception);
    static void SetUserId(const std::string& userId);
    static void SetCustomData(const std::string& key, const std::string& value);
    // Only once Firebase is initialised.
    static void SetCrashlyticsCollection(bool enabled);

    // Back to a process that has not started Firebase (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Firebase
