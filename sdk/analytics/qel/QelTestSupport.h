/*
 * Gives the QEL tests a fixture that starts from emptied static state and a set of constant
 * parameter sources. The fixture builds the analytics scope first, resets the QEL statics, then
 * prepares the executor. Tests let queued main-thread work run through Pump and look at the
 * outcome on disk through Files. On the way out the statics are reset again, so that nothing set
 * by one test reaches the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/analytics/qel/ZantryAnalyticsWrapper.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// Fixed common-field sources, so records are comparable.
inline ZantryAnalyticsEventParameters::Sources FixedSources() {
    ZantryAnalyticsEventParameters::Sources s;
    s.userId = [] { return std::string("user-1"); };
    s.locale = [] { return std::string("fr_FR"); };
    s.connectivity = [] { return std::string("Wifi"); };
    s.appLaunchCount = [] { return 3; };
    s.gameCount = [] { return 7; };
    s.screenResolution = [] { return std::string("2400x1080"); };
    s.osVersion = [] { return std::string("Android API 34"); };
    s.manufacturer = [] { return std::string("Acme"); };
    s.model = [] { return std::string("Phone 1"); };
    s.vendorId = [] { return std::string("AB-CD-12"); };
    s.vendorIdScope = [] { return 1; };
    s.adsConsent = [] { return true; };
    s.analyticsConsent = [] { return false; };
    s.advertisingId = [] { return std::string("ad-id"); };
    s.limitAdTracking = [] { return false; };
    s.installStore = [] { return std::string("no_source"); };
    // These two are set but answer empty text, which differs from leaving the function unset.
    s.currentLevel = [] { return std::string(); };
    s.gamingId = [] { return std::string(); };
    return s;
}

// The process-wide analytics and QEL state emptied around a test, in a headless world
// whose main thread is this one, with the analytics clock under the test's hand.
class QelTest : public ::testing::Test {
protected:
    QelTest() : world(scope.world), env(scope.env), clock(*scope.clock) {
        ResetQel();
        AnalyticsLog::SetLogLevel(AnalyticsLogLevel::DEBUG);
        Utils::EngineThreadExecutor::Initialize();
    }
    ~QelTest() override {
        // The reset goes first, then one step runs what is still queued for the main thread while
        // the scope and its world exist.
        ResetQel();
        world.Step(1);
    }

public:
    static void ResetQel() {
        Tracker::Internal::Reset();
        Tracker::Internal::SetTimerPeriod(std::nullopt);
        AnalyticsApi::Internal::Reset();
        ZantryAnalyticsManager::Reset();
        ZantryAnalyticsWrapper::Reset();
        ZantryAnalyticsConfig::Reset();
        // Leaves the sources empty, so a test that needs the constant values has to assign
        // FixedSources() after the fixture is constructed.
        ZantryAnalyticsEventParameters::DefaultSources() = {};
    }

protected:
    // Runs what other threads handed to the main thread.
    void Pump() { world.Step(1); }

    std::string Folder() const { return world.dataPath() + "/ZantryAnalyticsSDK/"; }

    // Names of the files in the event folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // With the error code overload a missing folder gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Folder(), ec))
            names.push_back(e.path().filename().string());
        // Directory iteration has no specified order, so sorting is what makes comparisons with a
        // fixed list possible.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared above the references: members are initialised in declaration order, and
    // the constructor binds each of them to something this object holds.
    AnalyticsTestScope scope;
    ::Engine::Testing::TestWorld& world;
    Core::Testing::SdkCoreTestEnvironment& env;
    FakeAnalyticsClock& clock;
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
