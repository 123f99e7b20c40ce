// The link step of the product: the app is composed and booted headless with its own wiring
// and its shipped content, the SDK host starts, and then every slot of the binding structs
// through which modules meet must be set, or be on the pending list below with the issue
// that fills it. A slot added to one of the structs must be added to a table here too.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Composition.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelGatePorts.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace App {
namespace {

// Slots no issue has filled yet: (struct, slot, the issue tag that fills it). Take a line
// out when your branch fills its slot.
const std::vector<std::vector<std::string>> kPending = {
};

// The number of members of an aggregate: the most initializers it can be braced with.
struct AnyMember {
    template <class T>
    operator T() const;
};
template <class T, size_t... I>
constexpr bool BracedWith(std::index_sequence<I...>) {
    return requires {
        T{(void(I), AnyMember{})...};
    };
}
template <class T, size_t N = 0>
constexpr size_t MemberCount() {
    if constexpr (BracedWith<T>(std::make_index_sequence<N + 1>{}))
        return MemberCount<T, N + 1>();
    else
        return N;
}

struct Slot {
    std::string owner;
    std::string name;
    bool set;
};

#define SLOT(owner, object, member)                        \
    Slot {                                                 \
        owner, #member, static_cast<bool>((object).member) \
    }

std::vector<Slot> ZantryMoxelSlots() {
    const auto& b = Zantry::Moxel::ZantryMoxelBindings::Get();
    const char* o = "ZantryMoxelBindings";
    return {SLOT(o, b, initZantryOrvel),
            SLOT(o, b, connectZantryOrvelPorts),
            SLOT(o, b, zantryOrvelPortsConnected),
            SLOT(o, b, readItem),
            SLOT(o, b, readRecords),
            SLOT(o, b, isZantryOrvelReady),
            SLOT(o, b, mainAbTestCohortName),
            SLOT(o, b, abTestCohortIds),
            SLOT(o, b, abTestCohortNames),
            SLOT(o, b, refreshRemoteConfig),
            SLOT(o, b, subscribeRemoteConfigRefreshed),
            SLOT(o, b, unsubscribeRemoteConfigRefreshed),
            SLOT(o, b, isHurlicEnabled),
            SLOT(o, b, setHurlicConnection),
            SLOT(o, b, setPreviousHurlicDeviceId),
            SLOT(o, b, notifyHurlicSignedOut),
            SLOT(o, b, notifyHurlicSignedIn),
            SLOT(o, b, stickyDeviceId),
            SLOT(o, b, rotateStickyDeviceId),
            SLOT(o, b, trackFunnel),
            SLOT(o, b, addAnalyticsContextParameter),
            SLOT(o, b, refreshAdjustId),
            SLOT(o, b, initCampaignAttribution),
            SLOT(o, b, initAppRater),
            SLOT(o, b, tryToShowAppRater)};
}

std::vector<Slot> CrashReportSlots() {
    const auto& c = Zantry::Moxel::CrashReport::CrashReportContext::Get();
    const char* o = "CrashReportContext";
    return {SLOT(o, c, userId),
            SLOT(o, c, mediation),
            SLOT(o, c, sdkVersion),
            SLOT(o, c, segmentationUuid),
            SLOT(o, c, abTestUuid),
            SLOT(o, c, abTestCohortUuid),
            SLOT(o, c, abTestTreatmentUuid),
            SLOT(o, c, abTestVersionUuid),
            SLOT(o, c, configUrl),
            SLOT(o, c, configId),
            SLOT(o, c, refreshLowMemoryCrashKeys)};
}

std::vector<Slot> AdsAnalyticsSlots() {
    const auto& a = Zantry::Moxel::Internal::Analytics::AdsAnalyticsBindings::Get();
    const char* o = "AdsAnalyticsBindings";
    return {SLOT(o, a, interstitialConversionEvent), SLOT(o, a, rewardedVideoConversionEvent),
            SLOT(o, a, memoryContextForTrigger),     SLOT(o, a, memoryContextForShown),
            SLOT(o, a, memoryContextForEnded),       SLOT(o, a, logAdEvent)};
}

std::vector<Slot> QelSlots() {
    const auto& q = Zantry::Moxel::Internal::Analytics::ZantryAnalyticsConfig::GetBindings();
    const char* o = "ZantryAnalyticsConfig::Bindings";
    return {SLOT(o, q, sdkVersion),
            SLOT(o, q, segmentationUuid),
            SLOT(o, q, abTestUuids),
            SLOT(o, q, abTestCohortUuids),
            SLOT(o, q, abTestTreatmentUuids),
            SLOT(o, q, abTestVersionUuid),
            SLOT(o, q, setZantryConfigAppliedHandler)};
}

std::vector<Slot> GatePortSlots() {
    const auto p = Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelManager::Ports();
    const char* o = "ZantryOrvelGatePorts";
    return {SLOT(o, p, missingPorts),
            SLOT(o, p, trackCall),
            SLOT(o, p, trackApplyConfig),
            SLOT(o, p, trackStatus),
            SLOT(o, p, trackCustomEvent),
            SLOT(o, p, crashLog),
            SLOT(o, p, crashLogException),
            SLOT(o, p, paramStoreInitialize),
            SLOT(o, p, captureParameters),
            SLOT(o, p, accountEpoch),
            SLOT(o, p, forgottenSince),
            SLOT(o, p, persistedRefreshCount),
            SLOT(o, p, trackAbTestModifications),
            SLOT(o, p, tryCreateBackendFetcher),
            SLOT(o, p, applySyncOutcome),
            SLOT(o, p, onInitialized)};
}

std::vector<Slot> RefreshSeamSlots() {
    const auto& r = Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelRefreshSeam::Get();
    const char* o = "ZantryOrvelRefreshSeam";
    return {SLOT(o, r, promoteIdentityOnNextRefresh), SLOT(o, r, refreshAfterAccountChange),
            SLOT(o, r, refreshAfterSignIn)};
}

std::vector<Slot> MessagingSlots() {
    const auto& m = Zantry::Moxel::Internal::Analytics::FirebaseMessagingBindings::Get();
    const char* o = "FirebaseMessagingBindings";
    return {SLOT(o, m, readMessagingConfig), SLOT(o, m, setPushToken)};
}

#undef SLOT

TEST(CompositionTest, EverySlotIsSetByTheComposedAppOrPendingWithTheIssueThatFillsIt) {
    // Every member of each struct is in its table, so a new one cannot slip past.
    EXPECT_EQ(MemberCount<Zantry::Moxel::ZantryMoxelBindings>(), ZantryMoxelSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::CrashReport::CrashReportContext>(),
              CrashReportSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::Analytics::AdsAnalyticsBindings>(),
              AdsAnalyticsSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::Analytics::ZantryAnalyticsConfig::Bindings>(),
              QelSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelGatePorts>(),
              GatePortSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelRefreshSeam>(),
              RefreshSeamSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::Analytics::FirebaseMessagingBindings>(),
              MessagingSlots().size());

    // The app as it ships, headless, until the SDK host has finished its start.
    Engine::Testing::TestWorld world;
    Engine::Resources::SetRoot(std::string(BOWLING_CONTENT_PATH) + "/resources");
    AppOptions options;
    options.headless = true;
    Compose(options);
    // The world's virtual clock drives the frames; the world owns it.
    Engine::Player::Boot(FirstScene(),
                         std::shared_ptr<Engine::IClock>(&world.clock(), [](Engine::IClock*) {}));
    ASSERT_TRUE(world.StepUntil([] { return Zantry::Moxel::ZantryMoxel::IsInitialized(); }, 3000))
        << "the SDK host did not finish its start";

    std::set<std::pair<std::string, std::string>> pending;
    for (const auto& row : kPending) {
        ASSERT_EQ(row.size(), 3u);
        ASSERT_FALSE(row[2].empty()) << row[0] << "." << row[1] << " names no issue";
        pending.insert({row[0], row[1]});
    }
    std::vector<Slot> all;
    for (auto list : {ZantryMoxelSlots(), CrashReportSlots(), AdsAnalyticsSlots(), QelSlots(),
                      GatePortSlots(), RefreshSeamSlots(), MessagingSlots()})
        all.insert(all.end(), list.begin(), list.end());
    size_t listed = 0;
    for (const Slot& slot : all) {
        const bool isPending = pending.count({slot.owner, slot.name}) > 0;
        listed += isPending ? 1 : 0;
        if (isPending)
            EXPECT_FALSE(slot.set)
                << slot.owner << "." << slot.name << " is set now: take it off the pending list";
        else
            EXPECT_TRUE(slot.set) << slot.owner << "." << slot.name
                                  << " is empty in the composed app: fill it, or list it as "
                                     "pending with the issue that fills it";
    }
    EXPECT_EQ(listed, pending.size()) << "a pending entry names no slot";

    // The log settings reach the analytics level: the hub installed its handler when it was
    // made, and its instantiation asks for the settings.
    {
        namespace Analytics = Zantry::Moxel::Internal::Analytics;
        EXPECT_TRUE(Analytics::AnalyticsBindings::Get().updateAnalyticsLogLevel);
        const auto before = Analytics::AnalyticsLog::GetLogLevel();
        Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(false, Engine::LogType::Error);
        EXPECT_EQ(Analytics::AnalyticsLog::GetLogLevel(), Analytics::AnalyticsLogLevel::DISABLED);
        Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(true, Engine::LogType::Log);
        EXPECT_EQ(Analytics::AnalyticsLog::GetLogLevel(), Analytics::AnalyticsLogLevel::DEBUG);
        Analytics::AnalyticsLog::SetLogLevel(before);
    }

    Engine::Player::Shutdown();
    Teardown();
}

}  // namespace
}  // namespace App
