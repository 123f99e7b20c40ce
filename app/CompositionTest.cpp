// The link step of the product: the app is composed and booted headless with its own wiring
// and its shipped content, the SDK host starts, and then every slot of the binding structs,
// port sets and registries through which modules meet must be set, or be on the pending list
// below with the tag of the work that fills it. A slot added to one of the structs must be
// added to a table here too, and a new binding struct anywhere in the tree fails the scan
// below until it has a table.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
// GCC 12 warns inside <regex> itself under -O1 with the sanitizers (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Composition.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ShippedContent.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/GameManager.h"
#include "sdk/ads/contract/AdsManagerBinding.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/replay/core/OstrimPlatformKind.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyUtils.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelGatePorts.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace App {
namespace {

// Slots no work has filled yet: (struct, slot, the tag of the branch that fills it). Take a
// line out when your branch fills its slot.
const std::vector<std::vector<std::string>> kPending = {};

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

std::vector<Slot> PrivacySlots() {
    const auto& p = Zantry::Moxel::Privacy::PrivacyBindings::Get();
    const char* o = "Privacy::PrivacyBindings";
    return {SLOT(o, p, sdkVersion),
            SLOT(o, p, analyticsUserId),
            SLOT(o, p, isFirstAppLaunch),
            SLOT(o, p, trackCustomEvent),
            SLOT(o, p, logCrashReportMessage),
            SLOT(o, p, logCrashReportException),
            SLOT(o, p, remoteSourcepointConfiguration)};
}

std::vector<Slot> AnalyticsSlots() {
    const auto& a = Zantry::Moxel::Internal::Analytics::AnalyticsBindings::Get();
    const char* o = "AnalyticsBindings";
    return {SLOT(o, a, sdkSettingsStore),
            SLOT(o, a, readAnalyticsRefactorRemoteConfig),
            SLOT(o, a, readAnalyticsConfig),
            SLOT(o, a, readPerformanceMetricsConfig),
            SLOT(o, a, logException),
            SLOT(o, a, logCrashReportingMessage),
            SLOT(o, a, updateAnalyticsLogLevel),
            SLOT(o, a, flushPendingEvents),
            SLOT(o, a, isMaxMediationIncluded)};
}

std::vector<Slot> AdsManagerSlots() {
    const auto& a = Zantry::Moxel::Internal::Ads::AdsManagerBinding::Get();
    const char* o = "AdsManagerBinding";
    return {SLOT(o, a, create), SLOT(o, a, subscribeOnRewardedLoadComplete),
            SLOT(o, a, unsubscribeOnRewardedLoadComplete),
            SLOT(o, a, subscribeOnRewardedNotAvailable),
            SLOT(o, a, unsubscribeOnRewardedNotAvailable)};
}

std::vector<Slot> ReplaySourceSlots() {
    const auto& r = GameManager::replaySources();
    const char* o = "GameManager::ReplaySources";
    return {SLOT(o, r, gdprConsents), SLOT(o, r, analyticsUserId)};
}

#undef SLOT

// The remote-configuration client's ports, by the names the host gives them.
std::vector<Slot> HostPortSlots() {
    using Host = Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelHost;
    const char* o = "ZantryOrvelHost";
    return {{o, "CrashReporter", Host::CrashReporter() != nullptr},
            {o, "Telemetry", Host::Telemetry() != nullptr},
            {o, "PlayerAccount", Host::PlayerAccount() != nullptr},
            {o, "RequestContext", Host::RequestContext() != nullptr},
            {o, "LocalFacts", Host::LocalFacts() != nullptr}};
}

// Slots and registries filled by a module's load-time registration rather than a struct.
std::vector<Slot> RegistrySlots() {
    return {
        {"DebuggerModuleLocator", "module", Zantry::Moxel::DebuggerModuleLocator::IsRegistered()},
        {"PrivacyUtils", "privacyLinks",
         !Zantry::Moxel::Privacy::PrivacyUtils::GetAnalyticsPrivacyInfos().empty()},
        {"GameManager", "playButtonTakeOver", static_cast<bool>(GameManager::playButtonTakeOver())},
        {"GameManager", "leagueMatchStart", static_cast<bool>(GameManager::leagueMatchStart())},
    };
}

// Every binding struct, port set and seam type of the tree: the name a declaration gives it,
// and the table above that checks it. A name found in the tree and not listed here fails.
const std::map<std::string, std::string> kCheckedSeams = {
    {"ZantryMoxelBindings", "ZantryMoxelSlots"},
    {"Bindings", "QelSlots (ZantryAnalyticsConfig::Bindings)"},
    {"AdsAnalyticsBindings", "AdsAnalyticsSlots"},
    {"FirebaseMessagingBindings", "MessagingSlots"},
    {"PrivacyBindings", "PrivacySlots"},
    {"AnalyticsBindings", "AnalyticsSlots"},
    {"AdsManagerBinding", "AdsManagerSlots"},
    {"ZantryOrvelGatePorts", "GatePortSlots"},
    {"ZantryOrvelRefreshSeam", "RefreshSeamSlots"},
};
// Names the scan finds that are values, not seams between modules.
const std::map<std::string, std::string> kNotSeams = {
    {"Binding", "a value: an animation curve's target, the replay driver's own settings"},
    {"InputBinding", "a value: one control path of an input action"},
};

// The app as it ships, composed once and booted headless until the SDK host has finished its
// start and the menu stands: a returning player who consented in an earlier run, on the
// platform where the replay library records.
class CompositionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new Engine::Testing::TestWorld();
        Engine::Resources::SetRoot(Engine::Testing::ShippedContentPath("resources"));
        Engine::PlayerPrefs::SetInt("SavedLevelId", 2);
        Engine::PlayerPrefs::SetInt("Zantry.Moxel.Privacy.IsOverSixteen", 1);
        Engine::PlayerPrefs::SetInt("Zantry.Moxel.Privacy.AdsConsent", 1);
        Engine::PlayerPrefs::SetInt("Zantry.Moxel.Privacy.AnalyticsConsent", 1);
        Engine::PlayerPrefs::Save();
        Ostrim::Internal::SetPlatform(OstrimCore::OstrimPlatformKind::Ios);
        AppOptions options;
        options.headless = true;
        Compose(options);
        // The world's virtual clock drives the frames; the world owns it.
        Engine::Player::Boot(
            FirstScene(), std::shared_ptr<Engine::IClock>(&world->clock(), [](Engine::IClock*) {}));
        started = world->StepUntil(
            [] { return Zantry::Moxel::ZantryMoxel::IsInitialized() && GameManager::Instance(); },
            3000);
        world->Advance(2);
    }
    static void TearDownTestSuite() {
        Engine::Player::Shutdown();
        Teardown();
        Ostrim::Internal::Reset();
        delete world;
        world = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(started) << "the SDK host did not finish its start"; }

    static Engine::Testing::TestWorld* world;
    static bool started;
};
Engine::Testing::TestWorld* CompositionTest::world = nullptr;
bool CompositionTest::started = false;

TEST_F(CompositionTest, EverySlotIsSetByTheComposedAppOrPendingWithTheWorkThatFillsIt) {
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
    EXPECT_EQ(MemberCount<Zantry::Moxel::Privacy::PrivacyBindings>(), PrivacySlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::Analytics::AnalyticsBindings>(),
              AnalyticsSlots().size());
    EXPECT_EQ(MemberCount<Zantry::Moxel::Internal::Ads::AdsManagerBinding>(),
              AdsManagerSlots().size());
    EXPECT_EQ(MemberCount<GameManager::ReplaySources>(), ReplaySourceSlots().size());
    // The host names its ports itself: every one of them is in the table.
    {
        std::string names;
        for (const Slot& port : HostPortSlots()) names += (names.empty() ? "" : ", ") + port.name;
        const auto missing = Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelHost::MissingPorts();
        EXPECT_TRUE(missing.empty()) << "ports empty in the composed app: " << missing;
        EXPECT_EQ(names, "CrashReporter, Telemetry, PlayerAccount, RequestContext, LocalFacts");
    }

    std::set<std::pair<std::string, std::string>> pending;
    for (const auto& row : kPending) {
        ASSERT_EQ(row.size(), 3u);
        ASSERT_FALSE(row[2].empty()) << row[0] << "." << row[1] << " names no owner";
        pending.insert({row[0], row[1]});
    }
    std::vector<Slot> all;
    for (auto list :
         {ZantryMoxelSlots(), CrashReportSlots(), AdsAnalyticsSlots(), QelSlots(), GatePortSlots(),
          RefreshSeamSlots(), MessagingSlots(), PrivacySlots(), AnalyticsSlots(), AdsManagerSlots(),
          ReplaySourceSlots(), HostPortSlots(), RegistrySlots()})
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
                                     "pending with the work that fills it";
    }
    EXPECT_EQ(listed, pending.size()) << "a pending entry names no slot";
}

// Modules that meet the rest only through load-time steps (a package, record types, record
// fillers) show in the composed app by those steps.
TEST_F(CompositionTest, EveryModulesLoadStepIsRegistered) {
    const std::vector<std::string> steps = {
        // SDK core
        "ZantryMoxel.Core.Bootstrap", "ZantryMoxel.Core.RegisterPackage",
        "ZantryMoxel.Core.InitializePackages", "ZantryMoxel.HttpProfiler.Reset",
        "ZantryMoxel.HttpProfiler.RegisterPackage", "Zantry.Identity.Register",
        "Zantry.Identity.RegisterPackage", "ZantryMoxel.Blackboard.Bootstrap",
        "ZantryMoxel.LogSettings.InitializeLogCategories",
        // start-up
        "ZantryMoxel.Privacy.RegisterPackage", "ZantryMoxel.RemoteConfig.ResetAndPrewarm",
        "App.BindServices", "App.LogSdkInitFinished",
        // analytics
        "App.IntegrationChecks",
        // ads
        "ZantryMoxel.Ads.FakeMediation.Register", "ZantryMoxel.Ads.MaxAds.Register",
        "ZantryMoxel.Ads.Quav.MediationInitialization", "ZantryMoxel.Ads.Quav.Register",
        "App.QuavPluginSettings", "ZantryMoxel.Ads.AdMob.Register", "App.AudioMobPluginSettings",
        // replay
        "OstrimEngine.InputSystemTouchSource",
        // debugger
        "ZantryMoxel.Debugger.Register", "ZantryMoxel.Debugger.LogsTracker",
        // game
        "GameShell.RecordTypes", "GameShell.RecordFillers", "PvpDuel.RecordFiller"};
    for (const std::string& step : steps)
        EXPECT_TRUE(Engine::LoadStages::Has(step)) << step << " is not registered by App::Compose";
}

TEST_F(CompositionTest, ThePrivacyLinkRegistryNamesEveryAnalyticsPartnerOnce) {
    const auto& infos = Zantry::Moxel::Privacy::PrivacyUtils::GetAnalyticsPrivacyInfos();
    ASSERT_FALSE(infos.empty());
    std::set<std::string> names;
    for (const auto& info : infos) {
        EXPECT_FALSE(info.Name.empty());
        EXPECT_FALSE(info.PrivacyPolicyUrl.empty()) << info.Name;
        EXPECT_TRUE(names.insert(info.Name).second) << info.Name << " is listed twice";
    }
}

TEST_F(CompositionTest, TheLogSettingsReachTheAnalyticsLevel) {
    // The hub installed its handler when it was made, and its instantiation asks for the
    // settings.
    namespace Analytics = Zantry::Moxel::Internal::Analytics;
    EXPECT_TRUE(Analytics::AnalyticsBindings::Get().updateAnalyticsLogLevel);
    const auto before = Analytics::AnalyticsLog::GetLogLevel();
    Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(false, Engine::LogType::Error);
    EXPECT_EQ(Analytics::AnalyticsLog::GetLogLevel(), Analytics::AnalyticsLogLevel::DISABLED);
    Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(true, Engine::LogType::Log);
    EXPECT_EQ(Analytics::AnalyticsLog::GetLogLevel(), Analytics::AnalyticsLogLevel::DEBUG);
    Analytics::AnalyticsLog::SetLogLevel(before);
}

TEST_F(CompositionTest, TheStoredAnalyticsUserIdReachesTheReplayLibrary) {
    const auto& session = OstrimCore::OstrimSession::Shared();
    ASSERT_TRUE(session.IsConfigured()) << "the game did not configure the replay library";
    const std::string stored = Engine::PlayerPrefs::GetString(
        Zantry::Moxel::Internal::Analytics::AnalyticsUserIdHelper::UserIdKey);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(session.UserId(), std::optional<std::string>(stored));
}

// Every binding struct, port set and seam declared in the tree has a table above.
TEST(CompositionScanTest, EveryBindingStructOfTheTreeHasATable) {
    namespace fs = std::filesystem;
    const std::regex declaration(
        R"((?:struct|class)\s+(\w*(?:Bindings?|Ports|Seam))\s*(?:final\s*)?\{)");
    std::map<std::string, std::string> found;  // name -> first header declaring it
    const fs::path root = Engine::Testing::SourceTreeFolder();
    for (const char* folder : {"engine", "vendor", "sdk", "game", "content", "app"}) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = text.str();
            for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end;
                 ++it)
                found.emplace((*it)[1].str(), fs::relative(entry.path(), root).string());
        }
    }
    // The scan sees the seams known to be there.
    EXPECT_TRUE(found.count("ZantryMoxelBindings"));
    EXPECT_TRUE(found.count("ZantryOrvelGatePorts"));
    for (const auto& [name, header] : found)
        EXPECT_TRUE(kCheckedSeams.count(name) || kNotSeams.count(name))
            << name << " (" << header
            << ") has no table in the composition test: add one, or list it as not a seam";
    for (const auto& [name, table] : kCheckedSeams)
        EXPECT_TRUE(found.count(name)) << name << " is gone from the tree: drop " << table;
}

}  // namespace
}  // namespace App
