#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/providers/AppLovinEventsProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Testing::ProvidersTestScope;
using Vendor::AppLovinMax::MaxSdkStandIn;
using M = AnalyticsManager;
using S = AppLovinEventStatus;

// The callbacks capture this, so the fixture must outlive every use of its sources. Changing a
// field takes effect at the next read, without setting the sources again.
struct Fixture {
    AppLovinEventsSources Sources() {
        AppLovinEventsSources s;
        s.readSettings = [this] { return settings; };
        s.isSelectedMediationMax = [this] { return selectedMax; };
        s.sessionId = [] { return std::string("session-1"); };
        return s;
    }
    // The debugger is on by default here, because otherwise the ring stays empty and Ring() has
    // nothing to show.
    std::optional<AppLovinEventsSettings> settings = AppLovinEventsSettings{true, {}, true};
    bool selectedMax = true;
};

AnalyticsProviderInfo Info(const std::string& country, bool analytics, bool china = false) {
    AnalyticsProviderInfo info;
    AnalyticsGdprConsent c;
    c.CountryCode = country;
    c.ExplicitConsentGivenForAnalytics = analytics;
    info.Consent = c;
    info.IsChinaBuild = china;
    return info;
}

std::vector<std::pair<std::string, S>> Ring() {
    std::vector<AppLovinEventRecord> records;
    AppLovinEventsDebugStore::Snapshot(records);
    std::vector<std::pair<std::string, S>> out;
    // Snapshot returns the newest first; reading it backwards gives the order in which things
    // happened.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        out.emplace_back(it->EventName, it->Status);
    return out;
}

TEST(AppLovinEventsTest, HandlersOnlyUnderMaxInAnyCaseAndEverySendRechecksTheMediation) {
    ProvidersTestScope scope;
    Fixture f;
    MaxSdkStandIn::SetInitialized(true, false);
    for (const auto& [mediation, registered] :
         std::vector<std::pair<std::string, bool>>{{"maxads", true}, {"MAXADS", true},
                                                   {"fake", false}, {"", false}}) {
        AppLovinEventsAnalyticsProvider provider(f.Sources());
        provider.Instantiate(mediation);
        EXPECT_EQ(provider.HandlersRegistered(), registered) << mediation;
    }
    AppLovinEventsAnalyticsProvider provider(f.Sources());
    provider.Instantiate("MaxAds");
    M::TrackLevelStart(12);
    // The handlers remain subscribed, so the next event still reaches TrackEvent, which skips it
    // there and records SkippedNonMax.
    f.selectedMax = false;
    M::TrackLevelComplete(12);
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents(), (std::vector<std::string>{"level_start(value=12)"}));
    EXPECT_EQ(Ring(), (std::vector<std::pair<std::string, S>>{{"level_start", S::Sent},
                                                               {"level_complete", S::SkippedNonMax}}));
    provider.UpdateMediation("fake");
    EXPECT_FALSE(provider.HandlersRegistered());
}

TEST(AppLovinEventsTest, ValueTextsNullsAndTheItemTransaction) {
    ProvidersTestScope scope;
    Fixture f;
    MaxSdkStandIn::SetInitialized(true, false);
    AppLovinEventsAnalyticsProvider provider(f.Sources());
    provider.Instantiate("MaxAds");
    // Expected as resource_type=GEMS,value=-3: the sign comes from Out, and the order from the
    // sorted map rather than from the order of setting.
    ItemTransactionParameters out(ItemTransactionInfo{}, 3, TransactionType::Out, ResourceType::GEMS);
    M::TrackItemTransaction(out);
    // Has no resource type and follows one that does, so a GEMS left over from the previous call
    // would show up here.
    ItemTransactionParameters in(ItemTransactionInfo{}, 2.5, TransactionType::In);
    M::TrackItemTransaction(in);
    // The monostate has no text and is dropped with its key; 5.0 is written as 5, without
    // decimals.
    EventContextProperties p{{"a", std::monostate{}}, {"b", 5.0}, {"c", true}, {"d", -2.5f}};
    AppLovinEventsWrapper::TrackEvent("custom", &p);
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents(),
              (std::vector<std::string>{"virtual_resource_transaction(resource_type=GEMS,value=-3)",
                                        "virtual_resource_transaction(value=2.5)",
                                        "custom(b=5,c=true,d=-2.5)"}));
}

TEST(AppLovinEventsTest, QueueOf1024JudgedAtFlushByTheSettingsThen) {
    ProvidersTestScope scope;
    Fixture f;
    AppLovinEventsWrapper::SetSources(f.Sources());
    // One more than fits: e0 to e1023 are queued and e1024 is dropped.
    for (int i = 0; i < 1025; ++i) AppLovinEventsWrapper::TrackEvent("e" + std::to_string(i), nullptr);
    EXPECT_EQ(AppLovinEventsWrapper::QueueLength(), 1024u);
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Dropping event 'e1024': queue is full (1024/1024). MaxSdk has not initialized yet."),
              1u);
    // Each queued event was recorded, but the ring keeps 256 of the 1024: e768 to e1023.
    EXPECT_EQ(AppLovinEventsDebugStore::Count(), 256u);
    std::vector<AppLovinEventRecord> records;
    AppLovinEventsDebugStore::Snapshot(records);
    EXPECT_EQ(records.front().EventName, "e1023") << "newest first, the dropped one not recorded";
    EXPECT_EQ(records.back().EventName, "e768");
    EXPECT_EQ(records.front().SessionId, "session-1");

    // Set after e1 was queued, so its absence from the sent list shows that the blocklist is
    // applied at the flush.
    f.settings->blocklistedEvents = {"e1"};
    // The callback arrives while IsInitialized() is still false; the listener must stay attached
    // for the next step to work.
    MaxSdkStandIn::SetInitialized(false, true);
    EXPECT_EQ(AppLovinEventsWrapper::QueueLength(), 1024u) << "not ready yet: kept";
    MaxSdkStandIn::SetInitialized(true, true);
    EXPECT_EQ(AppLovinEventsWrapper::QueueLength(), 0u);
    const auto sent = MaxSdkStandIn::TrackedEvents();
    // 1024 queued less the blocklisted e1.
    ASSERT_EQ(sent.size(), 1023u);
    EXPECT_EQ(sent[0], "e0");
    EXPECT_EQ(sent[1], "e2");
    AppLovinEventsDebugStore::Snapshot(records);
    EXPECT_EQ(records.front().Status, S::Sent);
}

TEST(AppLovinEventsTest, NothingIsRecordedWithTheDebuggerOffAndADisabledSwitchBlocks) {
    ProvidersTestScope scope;
    Fixture f;
    // Turns recording off while leaving tracking on, so "sent" reaches MAX without a trace in the
    // ring.
    f.settings->debuggerEnabled = false;
    AppLovinEventsWrapper::SetSources(f.Sources());
    f.selectedMax = false;
    AppLovinEventsWrapper::TrackEvent("skipped", nullptr);
    f.selectedMax = true;
    MaxSdkStandIn::SetInitialized(true, false);
    AppLovinEventsWrapper::TrackEvent("sent", nullptr);
    EXPECT_EQ(AppLovinEventsDebugStore::Count(), 0u);
    // No record at all, rather than enabled = false: SendNow must block this as well.
    f.settings = std::nullopt;
    AppLovinEventsWrapper::TrackEvent("blocked", nullptr);
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents(), (std::vector<std::string>{"sent"}));
}

// Runs each gate rule with an app_open already waiting, then tries to reopen the gate and lets MAX
// become ready. A closed gate must leave no handlers, an empty queue and nothing sent.
TEST(AppLovinEventsTest, GateTableIsFinalAndDiscardsTheQueuedAppOpen) {
    struct Case {
        const char* name;
        bool china;
        std::string country;
        bool analytics;
        bool remoteEnabled;
        bool closed;
    };
    // The lower-case "fr" row pins the exact country comparison: without consent it still leaves
    // the gate open.
    for (const Case& c : {Case{"china", true, "US", true, true, true},
                         Case{"FR no consent", false, "FR", false, true, true},
                         Case{"fr lower case", false, "fr", false, true, false},
                         Case{"FR consent", false, "FR", true, true, false},
                         Case{"remote off", false, "US", true, false, true}}) {
        ProvidersTestScope scope;
        Fixture f;
        f.settings->enabled = c.remoteEnabled;
        AppLovinEventsAnalyticsProvider provider(f.Sources());
        provider.Instantiate("MaxAds");
        // MAX is not ready yet, so the launch puts app_open in the queue before Initialize judges
        // the gate.
        M::TrackApplicationLaunch();
        EXPECT_EQ(AppLovinEventsWrapper::QueueLength(), 1u) << c.name;
        provider.Initialize(Info(c.country, c.analytics, c.china));
        // Asks for MAX again after the gate was judged; a closed one must not register anything.
        provider.UpdateMediation("MaxAds");
        EXPECT_EQ(provider.HandlersRegistered(), !c.closed) << c.name;
        EXPECT_EQ(AppLovinEventsWrapper::QueueLength(), c.closed ? 0u : 1u) << c.name;
        // Flushes whatever survived, so an open gate delivers app_open and a closed one has
        // nothing left to deliver.
        MaxSdkStandIn::SetInitialized(true, true);
        const bool sent = !MaxSdkStandIn::TrackedEvents().empty();
        EXPECT_EQ(sent, !c.closed && c.remoteEnabled) << c.name;
    }
}

TEST(AppLovinEventsTest, ALateRegisterSendsAppOpenOnce) {
    ProvidersTestScope scope;
    Fixture f;
    MaxSdkStandIn::SetInitialized(true, false);
    // Launched before the provider exists, so app_open can only come from the catch-up check made
    // while registering.
    M::TrackApplicationLaunch();
    AppLovinEventsAnalyticsProvider provider(f.Sources());
    provider.Instantiate("MaxAds");
    provider.UpdateMediation("fake");
    // Registers the same handlers a second time; the remembered flag keeps app_open from going out
    // twice.
    provider.UpdateMediation("MaxAds");
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents(), (std::vector<std::string>{"app_open"}));
}

TEST(AppLovinEventsTest, TheRingKeeps256NewestFirstAndSettingsPrint) {
    ProvidersTestScope scope;
    // No sources are set in this test, so the override is what switches recording on.
    AppLovinEventsDebugStore::IsEnabledOverrideForTests() = [] { return true; };
    int raised = 0;
    AppLovinEventsDebugStore::OnRecordAdded().Add([&raised](const AppLovinEventRecord&) {
        ++raised;
        // The count of 257 below shows that Record carries on and the listener stays subscribed
        // although it throws every time.
        throw std::runtime_error("listener failure is contained");
    });
    // One record more than the capacity, so r0 is overwritten and r1 becomes the oldest.
    for (int i = 0; i < 257; ++i)
        AppLovinEventsDebugStore::Record("r" + std::to_string(i), S::Sent, std::nullopt);
    std::vector<AppLovinEventRecord> records;
    AppLovinEventsDebugStore::Snapshot(records);
    ASSERT_EQ(records.size(), 256u);
    EXPECT_EQ(records.front().EventName, "r256");
    EXPECT_EQ(records.back().EventName, "r1");
    EXPECT_EQ(raised, 257);
    AppLovinEventsDebugStore::Clear();
    EXPECT_EQ(AppLovinEventsDebugStore::Count(), 0u);
    EXPECT_EQ((AppLovinEventsSettings{true, {"a", "b"}, false}).ToString(),
              "- enabled: True; blocklistedEvents: [a, b]; debuggerEnabled: False; ");
}

// A scene over the MAX stand-in: events raised before the SDK is ready wait, and once it
// reports ready they go out in order, judged by the blocklist that arrived meanwhile.
TEST(AppLovinEventsSceneTest, EventsBeforeMaxIsReadyAreFlushedInOrderOnceItIs) {
    ProvidersTestScope scope;
    Fixture f;
    AppLovinEventsAnalyticsProvider provider(f.Sources());
    provider.Instantiate("MaxAds");
    // Leaves a stretch in which MAX has been started but is not ready, so the four events below
    // are queued.
    MaxSdkStandIn::script().initializationDelaySeconds = 1.0f;
    Vendor::AppLovinMax::MaxSdk::InitializeSdk({"unit"});
    M::TrackApplicationLaunch();
    M::TrackLevelStart(1);
    M::TrackLogin();
    M::TrackLevelComplete(1);
    // Login is already queued at this point; it is blocked only when the flush reaches it.
    f.settings->blocklistedEvents = {"login"};
    EXPECT_TRUE(MaxSdkStandIn::TrackedEvents().empty());
    ASSERT_TRUE(scope.StepUntil([] { return Vendor::AppLovinMax::MaxSdk::IsInitialized(); }));
    scope.ads.analytics.world.Step(2);
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents(),
              (std::vector<std::string>{"app_open", "level_start(value=1)",
                                        "level_complete(value=1)"}));
    // Entries 0 to 3 are the four Queued records. The flush then adds app_open at 4, level_start
    // at 5 and the blocked login at 6.
    EXPECT_EQ(Ring().at(6), (std::pair<std::string, S>{"login", S::BlockedByBlocklist}));
    // With MAX ready the queue is bypassed, so this event is sent at once and is the last in the
    // list.
    M::TrackStartTrial();
    EXPECT_EQ(MaxSdkStandIn::TrackedEvents().back(), "start_trial");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
