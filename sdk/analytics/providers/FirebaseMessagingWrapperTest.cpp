/*
 * Runs the messaging wrapper against a simulated Firebase and checks permission calls, token
 * delivery and the failed start. Each scenario adds the component and steps the world once before
 * starting Firebase, so that Start can subscribe first. It then steps until the initializer
 * reaches its final state, because the answer is asynchronous, and only afterwards looks at calls
 * and log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Vendor::Firebase::FirebaseStandIn;

// The first two fields are the inputs; the other two are the expected SDK calls, in order, and the
// log line.
struct PermissionCase {
    bool pushEnabled;
    bool granted;
    std::vector<std::string> calls;
    std::string line;
};

TEST(FirebaseMessagingWrapperTest, ThePermissionFlowFollowsTheRemoteSwitch) {
    // With push on, the permission is checked and then requested only if it is missing. With push
    // off, neither call is made.
    const std::vector<PermissionCase> runs = {
        {true,
         false,
         {"CheckPermission", "RequestPermission"},
         "Requesting android.permission.POST_NOTIFICATIONS permission"},
        {true,
         true,
         {"CheckPermission"},
         "android.permission.POST_NOTIFICATIONS permission already granted"},
        {false, false, {}, "Push notifications permission request is disabled"},
    };
    for (const auto& r : runs) {
        // Built anew for each row, since the counts of exactly 1 below do not allow for lines
        // carried over from an earlier row.
        Testing::ProvidersTestScope scope;
        FirebaseStandIn::SetPermissionGranted(r.granted);
        // Holding the row by reference is fine here, as it outlives the scope of this iteration.
        FirebaseMessagingBindings::Get().readMessagingConfig = [&r] {
            FirebaseMessagingConfig c;
            c.pushNotificationsEnabled = r.pushEnabled;
            return std::optional(c);
        };
        Engine::GameObject::Create("Host")->AddComponent<FirebaseMessagingWrapper>();
        scope.ads.analytics.world.Step(1);
        Firebase::FirebaseInitializer::Start();
        ASSERT_TRUE(scope.StepUntil([] {
            return Firebase::FirebaseInitializer::CurrentState() ==
                   Firebase::FirebaseInitializer::State::SUCCESS;
        }));
        std::vector<std::string> calls;
        // Keeps only the permission calls, so other recorded SDK calls cannot upset the
        // comparison.
        for (const auto& rec : FirebaseStandIn::Records())
            if (rec.call == "CheckPermission" || rec.call == "RequestPermission")
                calls.push_back(rec.call);
        EXPECT_EQ(calls, r.calls) << r.line;
        EXPECT_EQ(scope.ads.analytics.log().Count(r.line), 1u);
        EXPECT_EQ(scope.ads.analytics.log().Count("Firebase messaging wrapper started"), 1u);
    }
}

TEST(FirebaseMessagingWrapperTest, TokensReachTheAttributionProviderOnTheMainThreadUnlogged) {
    Testing::ProvidersTestScope scope;
    std::vector<std::string> tokens;
    // The hook checks its own thread, because the token is delivered on another one and has to be
    // handed over.
    FirebaseMessagingBindings::Get().setPushToken = [&tokens](const std::string& token) {
        EXPECT_TRUE(Utils::EngineThreadExecutor::IsMainThread());
        tokens.push_back(token);
    };
    Engine::GameObject::Create("Host")->AddComponent<FirebaseMessagingWrapper>();
    scope.ads.analytics.world.Step(1);
    Firebase::FirebaseInitializer::Start();
    ASSERT_TRUE(scope.StepUntil([] {
        return Firebase::FirebaseInitializer::CurrentState() ==
               Firebase::FirebaseInitializer::State::SUCCESS;
    }));
    // The empty token goes first. If it were not filtered out, it would be in the list too and the
    // equality below would fail.
    FirebaseStandIn::DeliverToken("").Wait();
    FirebaseStandIn::DeliverToken("secret-push-token").Wait();
    // Delivery only queues the work for the main thread, so the world must be stepped until the
    // hook has run.
    ASSERT_TRUE(scope.StepUntil([&tokens] { return !tokens.empty(); }));
    EXPECT_EQ(tokens, std::vector<std::string>{"secret-push-token"});
    // The token's text must not appear in the log at all.
    EXPECT_EQ(scope.ads.analytics.log().Count("secret-push-token"), 0u);
}

TEST(FirebaseMessagingWrapperTest, AFailedFirebaseStartStopsTheWrapper) {
    Testing::ProvidersTestScope scope;
    // Set before Firebase starts, so that the initializer ends in FAIL.
    FirebaseStandIn::SetDependencyStatus(Vendor::Firebase::DependencyStatus::UnavailableOther);
    Engine::GameObject::Create("Host")->AddComponent<FirebaseMessagingWrapper>();
    scope.ads.analytics.world.Step(1);
    Firebase::FirebaseInitializer::Start();
    ASSERT_TRUE(scope.StepUntil([] {
        return Firebase::FirebaseInitializer::CurrentState() ==
               Firebase::FirebaseInitializer::State::FAIL;
    }));
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Firebase init failed, FirebaseMessaging wrapper will not start"),
              1u);
    // The wrapper returns right after the error line and never gets to this one.
    EXPECT_EQ(scope.ads.analytics.log().Count("Firebase messaging wrapper started"), 0u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
