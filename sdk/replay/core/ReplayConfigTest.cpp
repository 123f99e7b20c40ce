/*
 * Pins down how local options narrow a project configuration, how the configuration states are
 * built, and which key texts yield a project id. The Tighten tests start from the ReplayDefaults
 * values plus one trigger, so a wanted number is either such a default or the stricter local
 * value. Two tests are table driven: a row holds a label, an input and the wanted result, and the
 * label is printed on a failure. The tests share no state, since Configured builds a new config at
 * each call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "sdk/replay/core/ReplayConfigState.h"
#include "sdk/replay/core/ReplayDefaults.h"
#include "sdk/replay/core/ReplayProjectIdentity.h"

namespace {

using namespace OstrimCore;

// The expected numbers below rest on the defaults taken here, so a changed default also changes
// what these tests must expect.
ReplayConfig Configured() {
    return ReplayDefaults::Config({{"t", "launch", std::nullopt, 30, 1.0}});
}

// One option is set per row, and a getter reads back the field it governs. Stricter means lower
// for a maximum and higher for a minimum: MaxCpuLoad 0.5 beats 0.85, while MinBattery 0.1 loses to
// 0.2.
TEST(ReplayConfigTest, TightenTakesALocalValueOnlyWhereItIsStricterAndInRange) {
    using Set = std::function<void(ReplayLocalOptions&)>;
    using Get = std::function<double(const ReplayConfig&)>;
    struct Case {
        const char* what;
        Set set;
        Get get;
        double want;
    };
    // The getters return double so that one table can hold integers, fractions, flags and enums
    // alike. A flag reads as 1 or 0.
    const auto fps = [](const ReplayConfig& c) { return c.Capture.Fps; };
    const auto cpu = [](const ReplayConfig& c) { return c.Eligibility.MaxCpuLoad; };
    const auto battery = [](const ReplayConfig& c) { return c.Eligibility.MinBattery; };
    const auto disk = [](const ReplayConfig& c) { return c.Eligibility.MinFreeDiskMb; };
    const auto thermal = [](const ReplayConfig& c) {
        // Compared by number: Nominal is 0 and Fair is 1, so a lower value is the cooler and
        // stricter one.
        return static_cast<double>(c.Eligibility.MaxThermalState);
    };
    const auto tier = [](const ReplayConfig& c) {
        // Runs the other way from the thermal state: Mid is 1 and High is 2, and the higher value
        // is stricter.
        return static_cast<double>(c.Eligibility.MinDeviceTier);
    };
    // Rows cover a stricter value, a looser one and one out of range, because the last two both
    // leave the default for different reasons. Zero depends on the field: Fps 0 is lower than 15
    // yet must not win, while MinFreeDiskMb 0 merely loses to 500. SamplingRate 1.5 and MinBattery
    // 2 lie outside 0 to 1; the battery row matters most, since 2 would otherwise win as the
    // higher minimum.
    const std::vector<Case> cases = {
        {"Fps 0 keeps 15", [](auto& l) { l.Fps = 0; }, fps, 15},
        {"Fps 10 gives 10", [](auto& l) { l.Fps = 10; }, fps, 10},
        {"Fps 60 keeps 15", [](auto& l) { l.Fps = 60; }, fps, 15},
        {"ShortSide 480", [](auto& l) { l.ShortSide = 480; },
         [](const ReplayConfig& c) { return c.Capture.ShortSide; }, 480},
        {"Bitrate -1 ignored", [](auto& l) { l.Bitrate = -1; },
         [](const ReplayConfig& c) { return c.Capture.Bitrate; }, 2'000'000},
        {"MaxDuration 1", [](auto& l) { l.MaxDuration = 1; },
         [](const ReplayConfig& c) { return c.Capture.MaxDuration; }, 1},
        {"MaxDiskMb 100", [](auto& l) { l.MaxDiskMb = 100; },
         [](const ReplayConfig& c) { return c.Storage.MaxDiskMb; }, 100},
        {"MaxPendingReplays 9 keeps 3", [](auto& l) { l.MaxPendingReplays = 9; },
         [](const ReplayConfig& c) { return c.Storage.MaxPendingReplays; }, 3},
        {"SamplingRate 0.5", [](auto& l) { l.SamplingRate = 0.5; },
         [](const ReplayConfig& c) { return c.SamplingRate; }, 0.5},
        {"SamplingRate 1.5 ignored", [](auto& l) { l.SamplingRate = 1.5; },
         [](const ReplayConfig& c) { return c.SamplingRate; }, 1.0},
        {"MaxCpuLoad 0.5", [](auto& l) { l.MaxCpuLoad = 0.5; }, cpu, 0.5},
        {"MaxCpuLoad 0.9 keeps 0.85", [](auto& l) { l.MaxCpuLoad = 0.9; }, cpu, 0.85},
        {"MaxCpuLoad -0.1 ignored", [](auto& l) { l.MaxCpuLoad = -0.1; }, cpu, 0.85},
        {"MinBattery 0.5", [](auto& l) { l.MinBattery = 0.5; }, battery, 0.5},
        {"MinBattery 0.1 keeps 0.2", [](auto& l) { l.MinBattery = 0.1; }, battery, 0.2},
        {"MinBattery 2 ignored", [](auto& l) { l.MinBattery = 2; }, battery, 0.2},
        {"MinFreeDiskMb 800", [](auto& l) { l.MinFreeDiskMb = 800; }, disk, 800},
        {"MinFreeDiskMb 0 keeps 500", [](auto& l) { l.MinFreeDiskMb = 0; }, disk, 500},
        {"MinFreeDiskMb -1 ignored", [](auto& l) { l.MinFreeDiskMb = -1; }, disk, 500},
        {"SkipMemoryWarningSeconds 120", [](auto& l) { l.SkipMemoryWarningSeconds = 120; },
         [](const ReplayConfig& c) { return c.Eligibility.SkipMemoryWarningSeconds; }, 120},
        {"MaxThermalState Nominal is cooler",
         [](auto& l) { l.MaxThermalState = ReplayThermalState::Nominal; }, thermal, 0},
        {"MaxThermalState Critical keeps Fair",
         [](auto& l) { l.MaxThermalState = ReplayThermalState::Critical; }, thermal, 1},
        {"MinDeviceTier High is higher", [](auto& l) { l.MinDeviceTier = ReplayDeviceTier::High; },
         tier, 2},
        {"MinDeviceTier Low keeps Mid", [](auto& l) { l.MinDeviceTier = ReplayDeviceTier::Low; },
         tier, 1},
        {"Network Wifi is stricter", [](auto& l) { l.Network = ReplayNetwork::Wifi; },
         [](const ReplayConfig& c) { return static_cast<double>(c.Eligibility.Network); }, 1},
        {"WifiOnly true wins", [](auto& l) { l.WifiOnly = true; },
         [](const ReplayConfig& c) { return c.Upload.WifiOnly; }, 1},
        {"WifiOnly false keeps false", [](auto& l) { l.WifiOnly = false; },
         [](const ReplayConfig& c) { return c.Upload.WifiOnly; }, 0},
        {"AllowBackground false wins", [](auto& l) { l.AllowBackground = false; },
         [](const ReplayConfig& c) { return c.Upload.AllowBackground; }, 0},
        {"AllowBackground true keeps true", [](auto& l) { l.AllowBackground = true; },
         [](const ReplayConfig& c) { return c.Upload.AllowBackground; }, 1},
        {"SkipLowPowerMode false keeps true", [](auto& l) { l.SkipLowPowerMode = false; },
         [](const ReplayConfig& c) { return c.Eligibility.SkipLowPowerMode; }, 1},
    };
    // Shared by the rows, which works because Tighten returns a new config and leaves this one as
    // it was.
    const ReplayConfig config = Configured();
    for (const auto& c : cases) {
        // New for each row, so an option set by an earlier row cannot affect this one.
        ReplayLocalOptions local;
        c.set(local);
        const ReplayConfig tight = config.Tighten(&local);
        EXPECT_DOUBLE_EQ(c.get(tight), c.want) << c.what;
        // Local options have no say over triggers, so these must come through unchanged whichever
        // option was set.
        EXPECT_EQ(tight.Triggers, config.Triggers) << c.what;
    }
}

// The table starts from defaults where both flags are true, so it cannot show a local true meeting
// a configured false. Here both flags start false: a permission must stay off, while a skip
// condition may be switched on.
TEST(ReplayConfigTest, LocalOptionsOnlyNarrowAndTheUnsetOnesChangeNothing) {
    ReplayConfig config = Configured();
    config.Upload.AllowBackground = false;
    config.Eligibility.SkipLowPowerMode = false;
    ReplayLocalOptions local;
    local.AllowBackground = true;   // cannot widen
    local.SkipLowPowerMode = true;  // narrows
    const ReplayConfig tight = config.Tighten(&local);
    EXPECT_FALSE(tight.Upload.AllowBackground);
    EXPECT_TRUE(tight.Eligibility.SkipLowPowerMode);

    // Options left unset must count as absent, not as zero or false, or an empty set would tighten
    // the limits.
    const ReplayLocalOptions none;
    const ReplayConfig same = config.Tighten(&none);
    EXPECT_EQ(same.Capture, config.Capture);
    EXPECT_EQ(same.Storage, config.Storage);
    EXPECT_EQ(same.Upload, config.Upload);
    EXPECT_EQ(same.Eligibility, config.Eligibility);
    // A null pointer is accepted and behaves like options with nothing set.
    EXPECT_EQ(config.Tighten(nullptr).Eligibility, config.Eligibility);
}

TEST(ReplayConfigTest, StatesAndTheNullConfigError) {
    EXPECT_EQ(ReplayConfigState::None().Status, ReplayConfigStatus::None);
    EXPECT_EQ(ReplayConfigState::Disabled().Status, ReplayConfigStatus::Disabled);
    EXPECT_EQ(ReplayConfigState::Disabled().Config, nullptr);
    const auto config = std::make_shared<const ReplayConfig>(Configured());
    // Compares pointers: the state holds the very config it was given, not a copy of it.
    EXPECT_EQ(ReplayConfigState::Enabled(config).Config, config);
    try {
        ReplayConfigState::Enabled(nullptr);
        // Reached only if the call returned without throwing.
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullException& e) {
        // The message has to name the offending parameter in quotes, so a caller can tell which
        // argument was null.
        EXPECT_NE(std::string(e.what()).find("'config'"), std::string::npos);
    }
}

// A valid key is a known lower-case prefix, 64 hexadecimal digits, a dot and at least one more
// character. The first 32 digits are the project id, the next 32 the key id.
TEST(ReplayProjectIdentityTest, KeyShapes) {
    // Mixes both letter cases on purpose: the parsed id must print in lower case whichever way the
    // key was written.
    const std::string project = "0123456789abcdef0123456789ABCDEF";
    const std::string keyId = "fedcba9876543210fedcba9876543210";
    struct Case {
        const char* what;
        std::optional<std::string> key;
        bool want;
    };
    // Most bad rows break one part of a valid key. With keyId.substr(1) there are 63 digits and
    // the dot comes one place early; substr(0, 31) leaves room to put a wrong character in the
    // last place, so the length stays right and only the character is at fault.
    const std::vector<Case> cases = {
        {"live", "ostlive_" + project + keyId + ".secret", true},
        {"staging", "oststage_" + project + keyId + ".s", true},
        {"development", "ostdev_" + project + keyId + ".s", true},
        {"null", std::nullopt, false},
        {"empty", "", false},
        {"unknown prefix", "ostprod_" + project + keyId + ".s", false},
        {"prefix case", "OSTLIVE_" + project + keyId + ".s", false},
        {"no secret after the dot", "ostlive_" + project + keyId + ".", false},
        {"no dot", "ostlive_" + project + keyId + "xs", false},
        {"a digit short", "ostlive_" + project + keyId.substr(1) + ".s", false},
        {"not hexadecimal", "ostlive_" + project.substr(0, 31) + "g" + keyId + ".s", false},
        {"a bad key id", "ostlive_" + project + keyId.substr(0, 31) + "-.s", false},
        {"hyphens in the id", "ostlive_01234567-89ab-cdef-0123-456789abcdef" + keyId + ".s", false},
        // The game's own key has 65 digits before the dot.
        {"the game's key",
         "ostlive_365340abd1da6535ddb00f5915907a0b0cd0b1a01ed01ad16007ac32e9390c656."
         "fdkHMdj1gO51CIHiH0idZN",
         false},
    };
    for (const auto& c : cases) {
        // Starts as a random id, not an empty one, so the check for Empty below proves that a
        // failed parse overwrites the output.
        Engine::Guid out = Engine::Guid::NewGuid();
        EXPECT_EQ(ReplayProjectIdentity::TryParse(c.key, out), c.want) << c.what;
        if (c.want)
            EXPECT_EQ(out.ToString("N"), "0123456789abcdef0123456789abcdef") << c.what;
        else
            EXPECT_EQ(out, Engine::Guid::Empty()) << c.what;
    }
}

}  // namespace
