#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "sdk/replay/core/DeviceEligibility.h"
#include "sdk/replay/core/ReplayDefaults.h"

namespace {

using namespace OstrimCore;

// A device that passes every test of the default configuration.
DeviceSnapshot Fine() {
    DeviceSnapshot s;
    s.ThermalState = ReplayThermalState::Fair;
    s.LowPowerMode = false;
    s.BatteryLevel = 0.8;
    s.FreeDiskMb = 4000;
    s.SecondsSinceMemoryWarning = std::nullopt;
    s.CpuLoad = 0.3;
    s.Tier = ReplayDeviceTier::Mid;
    s.Network = NetworkKind::Cellular;
    return s;
}

struct Case {
    const char* what;
    std::function<void(DeviceSnapshot&)> change;
    std::optional<std::string> reason;  // none: allowed
};

// Each case changes a fine device and expects the answer of `evaluate`.
void Check(const std::vector<Case>& cases, const ReplayConfig& config,
           EligibilityResult (*evaluate)(const DeviceSnapshot&, const ReplayConfig*)) {
    for (const auto& c : cases) {
        DeviceSnapshot s = Fine();
        c.change(s);
        const EligibilityResult r = evaluate(s, &config);
        EXPECT_EQ(r.Allowed, !c.reason) << c.what;
        EXPECT_EQ(r.Reason, c.reason) << c.what;
    }
}

TEST(DeviceEligibilityTest, StartBoundariesAndReasons) {
    const ReplayConfig config = ReplayDefaults::Config({});
    const std::vector<Case> cases = {
        {"every limit met", [](auto&) {}, std::nullopt},
        {"Serious heat", [](auto& s) { s.ThermalState = ReplayThermalState::Serious; },
         "thermal state is above the maximum"},
        {"power saving", [](auto& s) { s.LowPowerMode = true; }, "low power mode is on"},
        {"battery exactly at the minimum", [](auto& s) { s.BatteryLevel = 0.2; }, std::nullopt},
        {"battery under the minimum", [](auto& s) { s.BatteryLevel = 0.19; },
         "battery is below the minimum"},
        {"disk exactly at the minimum", [](auto& s) { s.FreeDiskMb = 500; }, std::nullopt},
        {"disk under the minimum", [](auto& s) { s.FreeDiskMb = 499; },
         "free disk is below the minimum"},
        {"a memory warning exactly 60 s old", [](auto& s) { s.SecondsSinceMemoryWarning = 60; },
         "memory warning is too recent"},
        {"a memory warning 60.5 s old", [](auto& s) { s.SecondsSinceMemoryWarning = 60.5; },
         std::nullopt},
        {"cpu exactly at the maximum", [](auto& s) { s.CpuLoad = 0.85; }, std::nullopt},
        {"cpu over the maximum", [](auto& s) { s.CpuLoad = 0.86; },
         "cpu load is above the maximum"},
        {"a Low device", [](auto& s) { s.Tier = ReplayDeviceTier::Low; },
         "device tier is below the minimum"},
        {"a High device", [](auto& s) { s.Tier = ReplayDeviceTier::High; }, std::nullopt},
        {"no network under Any", [](auto& s) { s.Network = NetworkKind::None; }, std::nullopt},
        // The first failing test decides.
        {"hot, saving power and low",
         [](auto& s) {
             s.ThermalState = ReplayThermalState::Critical;
             s.LowPowerMode = true;
             s.BatteryLevel = 0;
         },
         "thermal state is above the maximum"},
        {"low battery and no disk",
         [](auto& s) {
             s.BatteryLevel = 0.1;
             s.FreeDiskMb = 0;
         },
         "battery is below the minimum"},
    };
    Check(cases, config, DeviceEligibility::Evaluate);

    ReplayConfig wifi = config;
    wifi.Eligibility.Network = ReplayNetwork::Wifi;
    wifi.Eligibility.SkipLowPowerMode = false;
    DeviceSnapshot s = Fine();
    EXPECT_EQ(DeviceEligibility::Evaluate(s, &wifi).Reason, "network does not match");
    s.Network = NetworkKind::Wifi;
    s.LowPowerMode = true;
    EXPECT_TRUE(DeviceEligibility::Evaluate(s, &wifi).Allowed);
}

TEST(DeviceEligibilityTest, WhileRecordingOnlyHeatPowerSavingAndTheDiskFloorStop) {
    ReplayConfig config = ReplayDefaults::Config({});
    config.Eligibility.MaxThermalState = ReplayThermalState::Critical;
    const std::vector<Case> cases = {
        {"5 % battery goes on", [](auto& s) { s.BatteryLevel = 0.05; }, std::nullopt},
        {"high cpu and a fresh memory warning go on",
         [](auto& s) {
             s.CpuLoad = 1;
             s.SecondsSinceMemoryWarning = 0;
             s.Tier = ReplayDeviceTier::Low;
             s.Network = NetworkKind::None;
         },
         std::nullopt},
        {"100 MB free goes on", [](auto& s) { s.FreeDiskMb = 100; }, std::nullopt},
        {"99 MB free stops", [](auto& s) { s.FreeDiskMb = 99; },
         "free disk is below the recording floor"},
        {"Serious heat stops whatever the maximum",
         [](auto& s) { s.ThermalState = ReplayThermalState::Serious; },
         "thermal state is serious or critical"},
        {"Critical heat stops", [](auto& s) { s.ThermalState = ReplayThermalState::Critical; },
         "thermal state is serious or critical"},
        {"power saving stops", [](auto& s) { s.LowPowerMode = true; }, "low power mode is on"},
    };
    Check(cases, config, DeviceEligibility::EvaluateWhileRecording);
    config.Eligibility.SkipLowPowerMode = false;
    DeviceSnapshot s = Fine();
    s.LowPowerMode = true;
    EXPECT_TRUE(DeviceEligibility::EvaluateWhileRecording(s, &config).Allowed);
}

TEST(DeviceEligibilityTest, NetworkMatching) {
    using N = NetworkKind;
    EXPECT_TRUE(DeviceEligibility::NetworkMatches(N::None, ReplayNetwork::Any));
    EXPECT_TRUE(DeviceEligibility::NetworkMatches(N::Cellular, ReplayNetwork::Any));
    EXPECT_TRUE(DeviceEligibility::NetworkMatches(N::Wifi, ReplayNetwork::Any));
    EXPECT_TRUE(DeviceEligibility::NetworkMatches(N::Wifi, ReplayNetwork::Wifi));
    EXPECT_FALSE(DeviceEligibility::NetworkMatches(N::Cellular, ReplayNetwork::Wifi));
    EXPECT_FALSE(DeviceEligibility::NetworkMatches(N::None, ReplayNetwork::Wifi));
}

TEST(DeviceEligibilityTest, ArgumentErrors) {
    EXPECT_THROW(DeviceEligibility::Evaluate(Fine(), nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(DeviceEligibility::EvaluateWhileRecording(Fine(), nullptr),
                 Engine::ArgumentNullException);
    try {
        EligibilityResult::Deny("");
        ADD_FAILURE();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "A denial needs a reason. (Parameter 'reason')");
    }
    const EligibilityResult allowed = EligibilityResult::Allow();
    EXPECT_TRUE(allowed.Allowed);
    EXPECT_EQ(allowed.Reason, std::nullopt);
}

}  // namespace
