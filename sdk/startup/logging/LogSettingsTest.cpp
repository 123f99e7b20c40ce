/*
 * Checks how the stored mask and level reach the log categories, the runtime debug switch and the
 * analytics SDK handler. A test stores values or calls the settings, then reads the outcome from
 * LogContext, the diagnostics service, the captured engine log or the recorded handler calls. The
 * cached mask and the category switches outlive a single test, so the fixture resets them on both
 * sides. Module codes appear as plain bits: 1 ads, 2 analytics, 4 app rater, 8 cross-promotion, 16
 * privacy, 128 common.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/diagnostics/LogContext.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"
#include "sdk/startup/logging/LogCategoryToModuleMapper.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"
#include "sdk/startup/logging/ZantryLog.h"

namespace Zantry::Moxel::Internal {
namespace {

using Core::Diagnostics::LogContext;
using Core::Diagnostics::LogVerbosity;
using Core::Testing::SdkCoreTestEnvironment;
using Core::Testing::TestLogSettings;
using Engine::PlayerPrefs;

// One call of the analytics handler, comparable so that whole call lists can be checked at once.
struct AnalyticsCall {
    bool enabled;
    Engine::LogType level;
    bool operator==(const AnalyticsCall&) const = default;
};

class LogSettingsTest : public ::testing::Test {
protected:
    LogSettingsTest() {
        LoggerSettingsManager::ResetForTests();
        ZantryLog::ResetForTests();
        // Stands in for the analytics hub and records what it would be told. It captures this, so
        // it must not outlive the fixture.
        AnalyticsSdkLogLevel::SetHandler([this](bool enabled, Engine::LogType level) {
            analytics.push_back({enabled, level});
        });
    }
    ~LogSettingsTest() override {
        // The handler slot is process-wide: it is emptied here, before the analytics vector that
        // the handler writes to is destroyed.
        AnalyticsSdkLogLevel::SetHandler(nullptr);
        LoggerSettingsManager::ResetForTests();
        ZantryLog::ResetForTests();
    }

    static bool Enabled(const std::string& category) {
        return LogContext::IsCategoryEnabled(category);
    }
    static std::string Common(const char* name) { return std::string("ZantryMoxelLogger.") + name; }

    SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
    std::vector<AnalyticsCall> analytics;
};

// Runs the load-time hook on different stored pairs. The mask decides the categories and the level
// decides the runtime logs, independently: mask 0 with level 3 turns every category off but keeps
// runtime logs on.
TEST_F(LogSettingsTest, TheStoredMaskAndLevelSwitchTheCategoriesAndRuntimeLogs) {
    struct Case {
        const char* name;
        // An empty optional leaves the key unset, so the settings' own default applies.
        std::optional<int> mask;
        std::optional<int> level;
        int filter;
        bool ads, analytics, privacy, orvel, common;
        bool runtime;
    };
    // Masks are sums of module codes: 129 is 128 + 1, common and ads, while 48 is 32 + 16, which
    // switches on the orvel and privacy columns. The filter column holds the mask after capping,
    // so 1000 becomes 255.
    const std::vector<Case> cases = {
        {"nothing stored, debug level", {}, 3, 255, true, true, true, true, true, true},
        {"mask above 255", 1000, 3, 255, true, true, true, true, true, true},
        {"analytics only, logs off", 2, 0, 2, false, true, false, false, false, false},
        {"ads and common", 129, 3, 129, true, false, false, false, true, true},
        {"privacy and remote config", 48, 3, 48, false, false, true, true, false, true},
        {"none", 0, 3, 0, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the mask cached by the previous case; otherwise the first case's 255 would be used
        // for all the others.
        LoggerSettingsManager::ResetForTests();
        auto service = env.AddDiagnostics(TestLogSettings{});
        PlayerPrefs::DeleteAll();
        if (c.mask) PlayerPrefs::SetInt("ZantryLogFilter", *c.mask);
        if (c.level) PlayerPrefs::SetInt("ZantryLogLevel2", *c.level);

        LoggerSettingsManager::InitializeLogCategoriesOnLoad();
        EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), c.filter);
        EXPECT_EQ(Enabled("AdsLogger.Main"), c.ads);
        EXPECT_EQ(Enabled("AnalyticsLogger.Main"), c.analytics);
        EXPECT_EQ(Enabled("PrivacyLogger.Main"), c.privacy);
        EXPECT_EQ(Enabled("ZantryOrvelLogger.Main"), c.orvel);
        // The app rater has no column of its own; its expectation comes from bit 4, which is set
        // in 255 but not in 2, 129, 48 or 0.
        EXPECT_EQ(Enabled("AppRaterLogger.Main"), (c.filter & 4) != 0);
        for (const char* name : {"Main", "Ads", "Internal", "SplashScreen", "FontTracker",
                                 "Debugger", "IntegrationCheck"})
            EXPECT_EQ(Enabled(Common(name)), c.common) << name;
        EXPECT_EQ(service->RuntimeDebugLogsEnabled(), c.runtime);
        // Each case adds its own diagnostics service, so the registered one and LogContext's
        // cached view of it are dropped before the next.
        Core::ZantryMoxelServices::Clear();
        LogContext::ResetServiceCaches();
    }
}

// Each of the three conditions is tried alone and is enough to give level 3; with none of them the
// level is 0.
TEST_F(LogSettingsTest, TheDefaultLevelIsDebugOnlyInTheEditorADebugBuildOrTheTestApp) {
    EXPECT_EQ(LoggerSettingsManager::DefaultLogLevel(true, false, "com.other.game"), 3);
    EXPECT_EQ(LoggerSettingsManager::DefaultLogLevel(false, true, "com.other.game"), 3);
    EXPECT_EQ(LoggerSettingsManager::DefaultLogLevel(
                  false, false, LoggerSettingsManager::SdkTestApplicationIdentifier),
              3);
    EXPECT_EQ(LoggerSettingsManager::DefaultLogLevel(false, false, "com.other.game"), 0);

    // Nothing stored: this build's own default decides.
    auto service = env.AddDiagnostics(TestLogSettings{});
    // Another application's identifier rules out the test-app condition, so the outcome below
    // depends on NDEBUG.
    Engine::Application::SetIdentity("com.other.game", "1.0", "Other", "Other");
    LoggerSettingsManager::InitializeLogCategories();
#ifdef NDEBUG
    EXPECT_FALSE(service->RuntimeDebugLogsEnabled()) << "a release build of another app";
#else
    EXPECT_TRUE(service->RuntimeDebugLogsEnabled()) << "a debug build";
#endif
}

// Mask 2 lacks the common bit 128, which disables ZantryMoxelLogger.Main. A disabled category
// drops Info and Warn lines but still writes errors.
TEST_F(LogSettingsTest, WithTheAnalyticsMaskCommonInfoLinesVanishButErrorsStay) {
    env.AddDiagnostics(TestLogSettings{});
    PlayerPrefs::SetInt("ZantryLogFilter", 2);
    PlayerPrefs::SetInt("ZantryLogLevel2", 3);
    LoggerSettingsManager::InitializeLogCategories();
    // Initialising may write lines of its own, and the check below compares the complete log.
    env.engineLog->Clear();
    Core::ZantryMoxelLogger::Main().Info("hidden info");
    Core::ZantryMoxelLogger::Main().Warn("hidden warning");
    Core::ZantryMoxelLogger::Main().Error("shown error");
    EXPECT_EQ(env.engineLog->Texts(),
              (std::vector<std::string>{"ZantryMoxelLogger.Main: shown error"}));
}

// Switches are kept by category name, so one set before the category exists still applies when it
// is created.
TEST_F(LogSettingsTest, ACategoryMadeAfterTheSettingsWereAppliedGetsItsSwitch) {
    PlayerPrefs::SetInt("ZantryLogFilter", 2);
    LoggerSettingsManager::InitializeLogCategories();
    // The ads module's holder, made only now.
    LogContext ads("AdsLogger");
    EXPECT_FALSE(ads.GetOrCreateCategory("Main")->Reference()->Enabled());
    // The mask goes from 2 to 3, and this time the switch has to reach a category that already
    // exists.
    LoggerSettingsManager::ToggleModule(1);
    EXPECT_TRUE(ads.GetOrCreateCategory("Main")->Reference()->Enabled());
}

// Toggling is an exclusive or, so it undoes itself: 255 ^ 2 = 253, then 253 ^ 2 = 255. The store
// and the category must follow at each step.
TEST_F(LogSettingsTest, ToggleModuleTwiceRestoresTheMaskAndTheCategories) {
    LoggerSettingsManager::InitializeLogCategories();
    ASSERT_TRUE(Enabled("AnalyticsLogger.Main"));
    LoggerSettingsManager::ToggleModule(2);
    EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), 253);
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogFilter"), 253);
    EXPECT_FALSE(Enabled("AnalyticsLogger.Main"));
    EXPECT_TRUE(Enabled("AdsLogger.Main"));
    LoggerSettingsManager::ToggleModule(2);
    EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), 255);
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogFilter"), 255);
    EXPECT_TRUE(Enabled("AnalyticsLogger.Main"));

    // Cross-promotion has no category of its own: it toggles the ads one.
    LoggerSettingsManager::ToggleModule(8);
    EXPECT_FALSE(Enabled("AdsLogger.Main"));
    EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), 247);
}

// Both repeated requests must do nothing. A plain toggle would turn privacy off at the first call
// and back on at the last.
TEST_F(LogSettingsTest, SetModuleOnlyTogglesAModuleThatIsNotAsAsked) {
    LoggerSettingsManager::InitializeLogCategories();
    LoggerSettingsManager::SetModule(16, true);
    EXPECT_TRUE(Enabled("PrivacyLogger.Main"));
    LoggerSettingsManager::SetModule(16, false);
    LoggerSettingsManager::SetModule(16, false);
    EXPECT_FALSE(Enabled("PrivacyLogger.Main"));
    // Bit 16 was cleared exactly once, which leaves 239.
    EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), 255 - 16);
}

// Code 3 combines the ads and analytics bits but is no enum value itself, so the call logs an
// error and leaves both categories on.
TEST_F(LogSettingsTest, ACodeThatIsNoSingleModuleIsReportedAndChangesNothing) {
    LoggerSettingsManager::InitializeLogCategories();
    LoggerSettingsManager::ToggleCategoryForModuleCode(3);
    EXPECT_EQ(env.engineLog->Count("ZantryMoxelLogger.Main: Problem toggling category: cannot find "
                                   "ZantryMoxelModule for module code 3"),
              1u);
    EXPECT_TRUE(Enabled("AdsLogger.Main"));
    EXPECT_TRUE(Enabled("AnalyticsLogger.Main"));
    EXPECT_EQ(LoggerSettingsManager::GetZantryMoxelModuleFromCode(3), std::nullopt);
    EXPECT_EQ(LoggerSettingsManager::GetZantryMoxelModuleFromCode(128), ZantryMoxelModule::COMMON);
    // Zero counts as a module, NONE, and is therefore not reported as an unknown code.
    EXPECT_EQ(LoggerSettingsManager::GetZantryMoxelModuleFromCode(0), ZantryMoxelModule::NONE);
}

TEST_F(LogSettingsTest, TheMapperListsEachModuleThenTheCommonCategories) {
    const auto all = LogCategoryToModuleMapper::GetAllLogCategoriesWithModules();
    // Five fixed module entries come first, at indexes 0 to 4, followed by the seven common
    // categories at 5 to 11.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], (LogCategoryToModuleMapper::CategoryModule{"AdsLogger.Main",
                                                                 ZantryMoxelModule::ADS}));
    EXPECT_EQ(all[4].category, "ZantryOrvelLogger.Main");
    EXPECT_EQ(all[5], (LogCategoryToModuleMapper::CategoryModule{"ZantryMoxelLogger.Main",
                                                                 ZantryMoxelModule::COMMON}));
    EXPECT_EQ(all[11].category, "ZantryMoxelLogger.IntegrationCheck");
    EXPECT_EQ(LogCategoryToModuleMapper::GetLogCategoriesForModuleCode(8),
              (std::vector<std::string>{"AdsLogger.Main"}));
    EXPECT_EQ(LogCategoryToModuleMapper::GetLogCategoriesForModuleCode(128).size(), 7u);
    // ALL_MODULES is a known module code, yet the mapper lists no categories for it.
    EXPECT_TRUE(LogCategoryToModuleMapper::GetLogCategoriesForModuleCode(255).empty());
}

// Switching the SDKs off is always sent, with level Error, whereas switching them on is sent only
// at debug verbosity. At info verbosity the handler is not called at all, so the expected list is
// empty.
TEST_F(LogSettingsTest, TheAnalyticsSdksLogOnlyWhenAllowedAndAtDebugVerbosity) {
    struct Case {
        const char* name;
        bool filter3rdParty;
        int mask;
        LogVerbosity verbosity;
        std::vector<AnalyticsCall> calls;
    };
    const std::vector<Case> cases = {
        {"outside logs filtered",
         true,
         255,
         LogVerbosity::Debug,
         {{false, Engine::LogType::Error}}},
        {"analytics masked out",
         false,
         253,
         LogVerbosity::Debug,
         {{false, Engine::LogType::Error}}},
        {"debug verbosity", false, 255, LogVerbosity::Debug, {{true, Engine::LogType::Log}}},
        {"info verbosity", false, 255, LogVerbosity::Info, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogSettings settings;
        settings.filtering.Enable3rdPartyLogsFiltering = c.filter3rdParty;
        settings.verbosity = c.verbosity;
        env.AddDiagnostics(settings);
        LoggerSettingsManager::SetModuleFilter(c.mask);
        // Forgets the calls recorded for the previous case, so the list compared below belongs to
        // this one.
        analytics.clear();
        env.engineLog->Clear();
        LoggerSettingsManager::UpdateAnalyticsLogLevel();
        EXPECT_EQ(analytics, c.calls);
        // SetModuleFilter changes the mask but no category switch. AnalyticsLogger.Main therefore
        // stays on even with mask 253, and its line depends on the verbosity alone.
        EXPECT_EQ(env.engineLog->Count("AnalyticsLogger.Main: [LoggerSettingsManager] "
                                       "UpdateAnalyticsLogLevel() called"),
                  c.verbosity == LogVerbosity::Debug ? 1u : 0u);
        Core::ZantryMoxelServices::Clear();
        LogContext::ResetServiceCaches();
    }
}

// SetDebugLogsState writes only the store. The running service keeps its old switch until
// InitializeLogCategories reads the level again.
TEST_F(LogSettingsTest, SetDebugLogsStateActsAtTheNextStart) {
    auto service = env.AddDiagnostics(TestLogSettings{});
    PlayerPrefs::SetInt("ZantryLogLevel2", 3);
    LoggerSettingsManager::InitializeLogCategories();
    LoggerSettingsManager::SetDebugLogsState(false);
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogLevel2"), 0);
    EXPECT_TRUE(service->RuntimeDebugLogsEnabled());
    LoggerSettingsManager::InitializeLogCategories();  // the next start
    EXPECT_FALSE(service->RuntimeDebugLogsEnabled());
    LoggerSettingsManager::SetDebugLogsState(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogLevel2"), 3);
}

// The legacy log treats errors differently from the categories: level 0 still lets an error
// through, but a masked-out module loses even its errors. Module NONE is written with mask 0.
TEST_F(LogSettingsTest, TheLegacyLogIsGatedByLevelAndMask) {
    struct Case {
        const char* name;
        int level;
        int mask;
        ZantryLog::Module module;
        Engine::LogType type;
        bool written;
    };
    using M = ZantryLog::Module;
    using T = Engine::LogType;
    const std::vector<Case> cases = {
        {"debug line at debug level", 3, 255, M::ANALYTICS, T::Log, true},
        {"debug line with logs off", 0, 255, M::ANALYTICS, T::Log, false},
        {"error with logs off", 0, 255, M::ANALYTICS, T::Error, true},
        {"warning at level 2", 2, 255, M::ADS, T::Warning, true},
        {"module masked out", 3, 253, M::ANALYTICS, T::Error, false},
        {"no module ignores the mask", 3, 0, M::NONE, T::Log, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the legacy log before this case's level and mask are stored, so that it starts
        // from them.
        ZantryLog::ResetForTests();
        PlayerPrefs::SetInt("ZantryLogLevel2", c.level);
        PlayerPrefs::SetInt("ZantryLogFilter", c.mask);
        env.engineLog->Clear();
        ZantryLog::Log(c.module, "Tracker", "hello", c.type);
        const auto lines = env.engineLog->Lines();
        // An ASSERT leaves the test on failure, which keeps lines[0] below from being read when
        // the log is empty.
        ASSERT_EQ(lines.size(), c.written ? 1u : 0u);
        if (!c.written) continue;
        EXPECT_EQ(lines[0].text, std::string("ZantryMoxel/") + ZantryLog::ModuleName(c.module) +
                                     "/Tracker: hello");
        EXPECT_EQ(lines[0].type, c.type);
    }
}

TEST_F(LogSettingsTest, TheLegacyLogStoresItsLevelAndMaskAndSetsTheAnalyticsSdks) {
    PlayerPrefs::SetInt("ZantryLogLevel2", 0);
    PlayerPrefs::SetInt("ZantryLogFilter", 1000);
    // The legacy log caps the mask in the same way: the stored 1000 reads as 255.
    EXPECT_EQ(ZantryLog::ModuleFilter(), 255);
    EXPECT_FALSE(ZantryLog::IsDebugLogsEnabled());
    analytics.clear();
    ZantryLog::EnableDebugLogs();
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogLevel2"), 3);
    // Comparing the whole list also proves that enabling debug logs calls the handler exactly
    // once.
    EXPECT_EQ(analytics, (std::vector<AnalyticsCall>{{true, Engine::LogType::Log}}));
    ZantryLog::ToggleModule(ZantryLog::Module::ANALYTICS);
    EXPECT_EQ(PlayerPrefs::GetInt("ZantryLogFilter"), 253);
    // Here the off call carries level Log, unlike the Error that LoggerSettingsManager sends. Only
    // the latest call is compared.
    EXPECT_EQ(analytics.back(), (AnalyticsCall{false, Engine::LogType::Log}));
    ZantryLog::ToggleModule(ZantryLog::Module::ANALYTICS);
    EXPECT_EQ(ZantryLog::ModuleFilter(), 255);
}

// The line goes straight to the engine's log and not through ZantryLog, yet the subscriber
// receives it once with its text unchanged.
TEST_F(LogSettingsTest, TheLegacyLogRaisesEveryEngineLine) {
    std::vector<std::string> received;
    ZantryLog::OnLogReceived().Add([&](const std::string& message, const std::string&,
                                       Engine::LogType) { received.push_back(message); });
    Engine::Debug::LogWarning("engine line");
    EXPECT_EQ(received, (std::vector<std::string>{"engine line"}));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal
