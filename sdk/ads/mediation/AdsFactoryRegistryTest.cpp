/*
 * Checks how the default mediation is chosen, remembered and described, along with the parser and
 * the two stored debug switches. The choice itself is tested as a table against the static
 * SelectDefaultFactory, while the other registry tests go through the singleton, with settings,
 * remote configuration and log supplied by the fixture's environment. A test that needs a second
 * process in one body calls Internal::Reset, which forgets the factories and the remembered
 * answers. Log lines are counted as well as return values, since a warning repeated or missing is
 * a failure too.
 */
#include "sdk/ads/mediation/AdsFactoryRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/mediation/AdsBuildKind.h"
#include "sdk/ads/mediation/MediationBuildSelection.h"
#include "sdk/ads/mediation/MediationConfiguration.h"
#include "sdk/ads/mediation/MediationDebugOverride.h"
#include "sdk/ads/mediation/TestAdUnitsDebugOverride.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/ads/testing/FakeAdsFactory.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using Testing::FakeAdsFactory;
using MT = MediationType;

// The helpers act on the process-wide registry, so a factory registered through them is seen by
// later Instance calls in the test until Reset.
class AdsFactoryRegistryTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeAdsFactory> Register(MT type, int priority) {
        auto factory = std::make_shared<FakeAdsFactory>(type, priority);
        AdsFactoryRegistry::Instance().Register(factory);
        return factory;
    }
    // Writes the number of the mediation, not its name: AdMob goes in as 4.
    void SettingsDefault(MT type) {
        env.WriteResource("ZantrySettings.json", "{\"AndroidDefaultMediation\": " +
                                                     std::to_string(static_cast<int>(type)) + "}");
    }
    // Remote configuration that is live once `ready` is set and asks for `remote`.
    void RemoteAsks(const bool& ready, const std::string& remote) {
        // The flag is captured by reference, so the test can flip it after this call, and its
        // variable must outlive the use of the callback. The requested name is copied.
        env.SetRemoteConfiguration([&ready] { return ready; },
                                   [remote](const std::type_info& type, void* item) {
                                       if (type != typeid(MediationConfiguration)) return false;
                                       static_cast<MediationConfiguration*>(item)->mediation =
                                           remote;
                                       return true;
                                   });
    }

    Testing::AdsTestEnvironment env;
};

// Several rows give the lower rules a different answer, so a swapped order shows up: in the
// override row remote and settings both say MaxAds, and AdMob must still win.
TEST_F(AdsFactoryRegistryTest, TheDefaultFactoryFollowsTheRulesInTheirOrder) {
    // An empty input means that source has no opinion. The expected type is none when no factory
    // may be chosen, and the warning is null when the log must stay empty.
    struct Case {
        const char* name;
        std::vector<std::pair<MT, int>> factories;
        std::optional<MT> pinned, remote, debugOverride, settingsDefault;
        std::optional<MT> expected;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"nothing registered", {}, {}, {}, {}, MT::MaxAds, std::nullopt, nullptr},
        {"settings default beats priority",
         {{MT::MaxAds, 2}, {MT::AdMob, 0}},
         {},
         {},
         {},
         MT::AdMob,
         MT::AdMob,
         nullptr},
        {"default not in the build: priority",
         {{MT::MaxAds, 2}, {MT::AdMob, 0}},
         {},
         {},
         {},
         MT::IronSource,
         MT::MaxAds,
         nullptr},
        {"only the opt-out mediation",
         {{MT::Quav, 0}},
         {},
         {},
         {},
         MT::MaxAds,
         std::nullopt,
         nullptr},
        {"the fake one first",
         {{MT::MaxAds, 2}, {MT::Fake, 10}},
         MT::MaxAds,
         MT::MaxAds,
         MT::MaxAds,
         MT::MaxAds,
         MT::Fake,
         nullptr},
        {"equal priorities: first registered",
         {{MT::AdMob, 1}, {MT::MaxAds, 1}},
         {},
         {},
         {},
         MT::IronSource,
         MT::AdMob,
         nullptr},
        {"override beats remote",
         {{MT::MaxAds, 2}, {MT::AdMob, 0}},
         {},
         MT::MaxAds,
         MT::AdMob,
         MT::MaxAds,
         MT::AdMob,
         nullptr},
        {"override not in the build",
         {{MT::MaxAds, 2}},
         {},
         {},
         MT::IronSource,
         {},
         MT::MaxAds,
         "[AdsFactoryRegistry] The debugger override asks for mediation 'IronSource', which "
         "this build does not contain. Ignoring it."},
        {"remote beats the settings",
         {{MT::MaxAds, 2}, {MT::AdMob, 0}},
         {},
         MT::AdMob,
         {},
         MT::MaxAds,
         MT::AdMob,
         nullptr},
        {"remote not in the build",
         {{MT::AdMob, 0}},
         {},
         MT::MaxAds,
         {},
         {},
         MT::AdMob,
         "[AdsFactoryRegistry] ZantryOrvel asks for mediation 'MaxAds', which this build does "
         "not contain. Falling back to the build's own default."},
        {"pinned beats priority",
         {{MT::MaxAds, 2}, {MT::AdMob, 0}},
         MT::AdMob,
         {},
         {},
         {},
         MT::AdMob,
         nullptr},
    };
    for (const Case& c : cases) {
        // The log is shared by the cases, so clearing it makes the line count below belong to this
        // one.
        env.core.engineLog->Clear();
        std::vector<std::shared_ptr<IAdsFactory>> factories;
        for (auto [type, priority] : c.factories)
            factories.push_back(std::make_shared<FakeAdsFactory>(type, priority));
        const auto chosen = AdsFactoryRegistry::SelectDefaultFactory(
            factories, c.pinned, c.remote, c.debugOverride, c.settingsDefault);
        EXPECT_EQ(chosen ? std::optional<MT>(chosen->GetMediationType()) : std::nullopt, c.expected)
            << c.name;
        // The total catches an unexpected extra line, which the count of the expected text would
        // miss.
        EXPECT_EQ(env.core.engineLog->Lines().size(), c.warning ? 1u : 0u) << c.name;
        if (c.warning) {
            EXPECT_EQ(env.core.engineLog->Count(c.warning), 1u) << c.name;
        }
    }
}

TEST_F(AdsFactoryRegistryTest, ASettingsDefaultMissingFromTheBuildIsReportedOncePerProcess) {
    const char* notInBuild =
        "[AdsFactoryRegistry] ZantrySettings default mediation 'IronSource' is not in this "
        "build. The highest-priority mediation in this build runs.";
    SettingsDefault(MT::IronSource);
    // No factory is registered yet: the result is null and the warning stays available, which the
    // count of 1 below depends on.
    EXPECT_EQ(AdsFactoryRegistry::Instance().GetDefaultFactory(), nullptr);
    Register(MT::MaxAds, 2);
    Register(MT::AdMob, 0);
    EXPECT_EQ(AdsFactoryRegistry::Instance().GetDefaultFactory()->GetMediationType(), MT::MaxAds);
    EXPECT_EQ(AdsFactoryRegistry::Instance().GetDefaultFactory()->GetMediationType(), MT::MaxAds);
    EXPECT_EQ(env.core.engineLog->Count(notInBuild), 1u);

    // A non-production default has its own line; one production factory says nothing.
    AdsFactoryRegistry::Internal::Reset();
    // After Reset the check runs anew, and Quav selects the other wording since it is not a
    // production mediation.
    SettingsDefault(MT::Quav);
    Register(MT::MaxAds, 2);
    Register(MT::AdMob, 0);
    AdsFactoryRegistry::Instance().GetDefaultFactory();
    EXPECT_EQ(env.core.engineLog->Count("default mediation 'Quav' is not a production mediation. "
                                        "The highest-priority mediation in this build runs."),
              1u);
    // The settings still name Quav, but a single production factory leaves nothing to choose, so
    // the log stays empty.
    AdsFactoryRegistry::Internal::Reset();
    env.core.engineLog->Clear();
    Register(MT::MaxAds, 2);
    AdsFactoryRegistry::Instance().GetDefaultFactory();
    EXPECT_TRUE(env.core.engineLog->Lines().empty());
}

// The request moves from unknown to remembered: not ready gives none and keeps nothing, ready
// reads the record, and a later record is ignored.
TEST_F(AdsFactoryRegistryTest, TheRemoteRequestIsReadOnceTheConfigurationIsLiveThenKept) {
    Register(MT::MaxAds, 2);
    Register(MT::AdMob, 0);
    bool ready = false;
    // Spaces and lower case check that the registry goes through the tolerant parser rather than
    // comparing names exactly.
    RemoteAsks(ready, " admob ");
    auto& registry = AdsFactoryRegistry::Instance();
    EXPECT_EQ(registry.GetDefaultFactory()->GetMediationType(), MT::MaxAds);
    EXPECT_EQ(registry.RemoteMediation(), std::nullopt);

    ready = true;
    EXPECT_EQ(registry.GetDefaultFactory()->GetMediationType(), MT::AdMob);
    // A refresh that asks for something else changes nothing for this process.
    RemoteAsks(ready, "MaxAds");
    EXPECT_EQ(registry.GetDefaultFactory()->GetMediationType(), MT::AdMob);
    EXPECT_EQ(registry.RemoteMediation(), MT::AdMob);
}

// Names match whole and in either case: maxads parses, max does not. Numbers go through the same
// filter, so 0 fails like Fake, and 1x fails for its trailing letter.
TEST_F(AdsFactoryRegistryTest, OnlyProductionMediationNamesAndNumbersParse) {
    const std::vector<std::pair<std::string, std::optional<MT>>> cases = {
        {" admob ", MT::AdMob}, {"ADMOB", MT::AdMob},   {"maxads", MT::MaxAds},
        {"1", MT::MaxAds},      {" 4\t", MT::AdMob},    {"2", MT::IronSource},
        {"Fake", std::nullopt}, {"quav", std::nullopt}, {"0", std::nullopt},
        {"3", std::nullopt},    {"7", std::nullopt},    {"-1", std::nullopt},
        {"", std::nullopt},     {"   ", std::nullopt},  {"max", std::nullopt},
        {"1x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Starts from AdMob so the Fake check below proves that a failed parse overwrote the
        // caller's value.
        MT parsed = MT::AdMob;
        const bool ok = MediationConfiguration::TryParseMediation(text, parsed);
        EXPECT_EQ(ok ? std::optional<MT>(parsed) : std::nullopt, expected) << "'" << text << "'";
        if (!ok) {
            EXPECT_EQ(parsed, MT::Fake) << "'" << text << "'";
        }
    }
}

// The registered Fake and Quav must not show in the text, although Fake has the highest priority.
// The settings get the credit for MaxAds and AdMob; IronSource has no factory and Quav is not
// production, so those two cases fall back to priority, 2 before 0.
TEST_F(AdsFactoryRegistryTest, TheDefaultOrderIsDescribedWithItsSource) {
    Register(MT::Fake, 10);
    Register(MT::AdMob, 0);
    Register(MT::Quav, 0);
    Register(MT::MaxAds, 2);
    auto& registry = AdsFactoryRegistry::Instance();
    const std::vector<std::pair<MT, std::string>> cases = {
        {MT::MaxAds, "MaxAds > AdMob (ZantrySettings)"},
        {MT::AdMob, "AdMob > MaxAds (ZantrySettings)"},
        {MT::IronSource, "MaxAds > AdMob (factory priority)"},
        {MT::Quav, "MaxAds > AdMob (factory priority)"},
    };
    for (const auto& [settingsDefault, expected] : cases) {
        SettingsDefault(settingsDefault);
        EXPECT_EQ(registry.DescribeDefaultOrder(), expected);
    }
    // This overload takes the default as an argument, so the Quav left in the settings by the last
    // case plays no part.
    EXPECT_THAT(registry.GetSelectableMediations(MT::AdMob), ElementsAre(MT::AdMob, MT::MaxAds));
    // The same factory object is listed once.
    registry.Register(registry.GetFactory(MT::AdMob));
    EXPECT_EQ(registry.Factories().size(), 4u);
    EXPECT_EQ(registry.GetOptOutAdsFactory()->GetMediationType(), MT::Quav);
    EXPECT_TRUE(MediationBuildSelection::IsIncluded(MT::MaxAds));
    EXPECT_EQ(MediationBuildSelection::Pinned(), std::nullopt);
}

// Storing, being allowed and being applied are separate: Set writes in a release build too, Get
// hides the value there, and the registry takes it once.
TEST_F(AdsFactoryRegistryTest, TheStoredOverrideIsHonouredWhereAllowedAndReadOncePerProcess) {
    Register(MT::MaxAds, 2);
    Register(MT::AdMob, 0);
    AdsBuildKind::Internal::SetDebugBuild(false);
    MediationDebugOverride::Set(MT::AdMob);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(MediationDebugOverride::Key), "AdMob");
    EXPECT_EQ(MediationDebugOverride::GetStored(), MT::AdMob);
    EXPECT_EQ(MediationDebugOverride::Get(), std::nullopt) << "release without the settings flag";
    env.WriteResource("ZantrySettings.json",
                      R"({"EnableDebuggerMediationOverrideInRelease": true})");
    EXPECT_EQ(MediationDebugOverride::Get(), MT::AdMob);

    AdsBuildKind::Internal::SetDebugBuild(true);
    // This first call fixes AdMob in the registry, so deleting the key below cannot alter the
    // running choice.
    EXPECT_EQ(AdsFactoryRegistry::Instance().GetDefaultFactory()->GetMediationType(), MT::AdMob);
    MediationDebugOverride::Set(std::nullopt);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MediationDebugOverride::Key));
    EXPECT_EQ(AdsFactoryRegistry::Instance().GetDefaultFactory()->GetMediationType(), MT::AdMob)
        << "the change applies at the next start";
    EXPECT_EQ(
        env.core.engineLog->Count("[MediationDebugOverride] Mediation override set to: AdMob"), 1u);
    EXPECT_EQ(env.core.engineLog->Count("[MediationDebugOverride] Mediation override set to: none"),
              1u);
}

// Capability and switch are independent: SupportsTestAdUnits depends on the factory's interface,
// the switch on the stored value and the build kind.
TEST_F(AdsFactoryRegistryTest, TestAdUnitsAreAStoredDebugOnlySwitch) {
    AdsFactoryRegistry::Instance().Register(
        std::make_shared<Testing::FakeTestUnitsAdsFactory>(MT::AdMob, 0));
    Register(MT::MaxAds, 2);
    EXPECT_TRUE(AdsFactoryRegistry::Instance().SupportsTestAdUnits(MT::AdMob));
    EXPECT_FALSE(AdsFactoryRegistry::Instance().SupportsTestAdUnits(MT::MaxAds));

    TestAdUnitsDebugOverride::Set(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(TestAdUnitsDebugOverride::Key), 1);
    // The stored 1 stays in place, yet a release build must read it as off.
    AdsBuildKind::Internal::SetDebugBuild(false);
    EXPECT_FALSE(TestAdUnitsDebugOverride::IsEnabled());
    EXPECT_FALSE(TestAdUnitsDebugOverride::IsHonoured(false));
    AdsBuildKind::Internal::SetDebugBuild(true);
    EXPECT_TRUE(TestAdUnitsDebugOverride::IsEnabled());
    EXPECT_TRUE(TestAdUnitsDebugOverride::IsHonoured(true));
    TestAdUnitsDebugOverride::Set(false);
    // Off is stored as a missing key, not as 0.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TestAdUnitsDebugOverride::Key));
    EXPECT_FALSE(TestAdUnitsDebugOverride::IsEnabled());
    EXPECT_EQ(env.core.engineLog->Count("[TestAdUnitsDebugOverride] Test ad units enabled."), 1u);
    EXPECT_EQ(env.core.engineLog->Count("[TestAdUnitsDebugOverride] Test ad units disabled."), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
