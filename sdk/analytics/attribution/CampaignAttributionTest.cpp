/*
 * Checks campaign attribution from rule parsing to the segment a player gets, and on to the
 * fullscreen-ad gate that depends on it. The fixture fills a facade with lambdas that hand out its
 * own records and collect tracked events as text, and Init passes that facade to the code under
 * test. Records, stored values and providers meant to count from start-up are therefore set before
 * Init, and services are fetched from the locator after it. The store, the locator and both loaded
 * configurations are process-wide, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/attribution/CampaignAttribution.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Internal::Attribution {
namespace {

using Common::Blackboard;
using Core::ZantryMoxelServices;
using Engine::DateTime;
using Engine::DateTimeKind;

// The answer is a public field, so a test that keeps its own shared pointer can change it after
// the provider is registered.
class PayingUser : public IPayingUserProvider {
public:
    bool IsPayingUser() override { return paying; }
    bool paying = false;
};

class FixedLevel : public ICurrentLevelProvider {
public:
    int32_t GetCurrentLevel() override { return level; }
    // Starts at -1, the same answer the default provider gives when no level is stored.
    int32_t level = -1;
};

// A new install: the analytics hub, an empty shared store and service locator, and the
// configuration records a test sets.
class Attribution : public ::testing::Test {
protected:
    Attribution() {
        Blackboard::ResetForTests();
        ZantryMoxelServices::Clear();
        CampaignSegmentationConfig::Reset();
        Ads::AdsCampaignSegmentationConfig::Reset();
        // The lambdas read the members when they are called, not here, so a test may still edit or
        // reset a record up to its Init call.
        facade.readSegmentationConfig = [this] { return segmentation; };
        facade.readAdsSegmentationConfig = [this] { return ads; };
        facade.trackCustomEvent = [this](const std::string& name,
                                         const EventContextProperties& context) {
            std::string line = name;
            // The values are joined in this fixed order whatever order the context has, and an
            // absent key adds nothing. A value that is not a string would make std::get throw.
            for (const auto& key : {"assigned_segment", "campaign_name", "network_name"})
                if (const auto* v = context.Find(key)) line += " " + std::get<std::string>(*v);
            events.push_back(line);
        };
    }
    // The facade's lambdas hold a pointer to this fixture, so services built from them must not
    // stay in the locator after it is gone.
    ~Attribution() override {
        ZantryMoxelServices::Clear();
        Blackboard::ResetForTests();
        CampaignSegmentationConfig::Reset();
        Ads::AdsCampaignSegmentationConfig::Reset();
    }

    void Init() { InitCampaignAttribution(facade); }
    template <class T>
    std::shared_ptr<T> Service() {
        return ZantryMoxelServices::Get<T>();
    }
    // Goes through the static AnalyticsManager, so a service sees the campaign only by listening
    // there, as it would in the running SDK.
    void Attribute(const std::string& campaign) {
        Analytics::AttributionAnalyticsInfo info;
        info.Campaign = campaign;
        info.Network = "net";
        Analytics::AnalyticsManager::TrackAttribution(info);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Analytics::Testing::AnalyticsTestScope scope;
    CampaignAttributionFacade facade;
    // Holds a record with the defaults; resetting the optional stands for a configuration that has
    // no such record.
    std::optional<CampaignSegmentationConfig> segmentation = CampaignSegmentationConfig{};
    std::optional<Ads::AdsCampaignSegmentationConfig> ads = Ads::AdsCampaignSegmentationConfig{};
    std::vector<std::string> events;
};

// Walks the order of precedence in GetSegment: organic, exact name, key rule, then Blended.
// "Organic" shows that the organic name is case-sensitive, while "roas-hybrid" shows that keys are
// not and that the reason quotes the rule's own spelling.
TEST_F(Attribution, CampaignRulesOrganicExactKeyIgnoringCaseAndNoMatch) {
    CampaignSegmentationConfig config;
    config.organicSegment = SegmentType::IAA;
    // "Whale" is no segment, and "invalid" is refused although the enum has such a member, so two
    // of the four mappings remain. The campaign "bad" then ends as no_match.
    config.campaignMappingsJson =
        R"({"ROAS-IAA-exact":"iap","summer":"Blended","bad":"Whale","worse":"invalid"})";
    config.ParseRules();
    EXPECT_EQ(config.CampaignMappings.size(), 2u);
    struct Row {
        std::string campaign;
        SegmentType segment;
        std::string reason;
    };
    const Row rows[] = {
        {"", SegmentType::IAA, "organic"},
        {"organic", SegmentType::IAA, "organic"},
        {"Organic", SegmentType::Blended, "no_match"},
        {"ROAS-IAA-summer", SegmentType::IAA, "key:ROAS-IAA"},
        {"roas-hybrid", SegmentType::Blended, "key:ROAS-Hybrid"},
        {"x-roas-iap", SegmentType::IAP, "key:ROAS-IAP"},
        {"ROAS-IAA-exact", SegmentType::IAP, "exact_match"},  // exact beats the key rule
        {"summer", SegmentType::Blended, "exact_match"},
        {"bad", SegmentType::Blended, "no_match"},
    };
    for (const auto& row : rows) {
        std::string reason;
        EXPECT_EQ(config.GetSegment(row.campaign, reason), row.segment) << row.campaign;
        EXPECT_EQ(reason, row.reason) << row.campaign;
    }
    EXPECT_EQ(scope.log().Count("Campaign 'Organic' has no match -> Default to Blended"), 1u);
}

// A text that cannot be read costs its whole set, whereas one bad rule inside a readable text
// costs only itself.
TEST_F(Attribution, MalformedRulesLeaveTheirSetEmpty) {
    CampaignSegmentationConfig config;
    // Cut off after a complete first rule; that rule is not kept either.
    config.campaignKeysJson = R"({"mappings":[{"key":"ROAS-IAA","segment":"iaa"},)";
    // Valid JSON, but an array where an object is required, so it fails the shape check and not
    // the parser.
    config.campaignMappingsJson = "[1,2]";
    config.ParseRules();
    EXPECT_TRUE(config.CampaignKeysData.mappings.empty());
    EXPECT_TRUE(config.CampaignMappings.empty());
    EXPECT_EQ(scope.log().Count("Failed to parse campaign keys JSON"), 1u);
    EXPECT_EQ(scope.log().Count("Failed to parse campaign mappings JSON"), 1u);

    // Member names in any case; a bad segment skips only its rule.
    config.campaignKeysJson =
        R"({"mappings":[{"key":"A","segment":"iaa"},{"KEY":"B","Segment":"nope"},{"Key":"C","SEGMENT":"IAP"}]})";
    // Parsing again starts from empty sets, so nothing carries over from the failed attempt.
    config.ParseRules();
    // ASSERT stops the test here on a wrong count, before index 1 is read below.
    ASSERT_EQ(config.CampaignKeysData.mappings.size(), 2u);
    EXPECT_EQ(config.CampaignKeysData.mappings[1].key, "C");

    // An empty text is reported as information and does not count as a parse failure.
    config.campaignKeysJson.clear();
    config.ParseRules();
    EXPECT_EQ(scope.log().Count("No campaign keys JSON found"), 1u);
}

TEST_F(Attribution, ServicesAreRegisteredAndTheEvaluationGoesOutOncePerInstall) {
    segmentation->isActive = true;
    Init();
    // The three key rules come from the default JSON, since the test sets no rules of its own.
    EXPECT_EQ(scope.log().Count("Config loaded - Active: True, Exact Mappings: 0, Key Rules: 3"),
              1u);
    auto attribution = Service<ICampaignAttributionService>();
    auto segments = Service<ICampaignSegmentationService>();
    EXPECT_FALSE(attribution->HasBeenCaptured());
    EXPECT_TRUE(events.empty());
    int changes = 0;
    segments->SegmentChanged().Add([&changes] { ++changes; });

    Attribute("");  // no campaign yet
    // Attribute reports the network "net", yet the expected event says "Unity": the event takes
    // its network from the store, so the store has to be filled before the campaign arrives.
    Blackboard::SetPersistent(CampaignIdKey, std::string("ROAS-IAA-summer"));
    Blackboard::SetPersistent(AdNetworkKey, std::string("Unity"));
    Attribute("ROAS-IAA-summer");
    Attribute("ROAS-IAP-later");  // the campaign never changes once captured
    EXPECT_EQ(attribution->Campaign(), "ROAS-IAA-summer");
    EXPECT_EQ(
        events,
        (std::vector<std::string>{"acquisition_segmentation_evaluated IAA ROAS-IAA-summer Unity"}));
    // Three attributions lead to one change: the empty one captures nothing and the third comes
    // after the capture.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Blackboard::Get<bool>(EvaluationSentKey, false));
    EXPECT_EQ(segments->GetUserSegment(), SegmentType::IAA);

    // The next launch knows the campaign at once and sends nothing again.
    ZantryMoxelServices::Clear();
    // Only the locator was emptied. The store still holds the campaign and the sent flag, which is
    // what makes this Init act as a later launch.
    Init();
    EXPECT_TRUE(Service<ICampaignAttributionService>()->HasBeenCaptured());
    EXPECT_EQ(events.size(), 1u);
}

// Steps down the precedence of GetUserSegment: the override first, then Blended while segmentation
// is off, then a paying user as IAP, then the campaign's own segment.
TEST_F(Attribution, AnOverrideWinsEvenWhenOffAndSuppressesTheEvaluation) {
    Blackboard::SetPersistent(CampaignIdKey, std::string("ROAS-IAA-x"));
    // The store keeps the override as a 32-bit integer, so the enum is converted explicitly.
    Blackboard::SetPersistent(SegmentOverrideKey, static_cast<int32_t>(SegmentType::IAP));
    auto payingUser = std::make_shared<PayingUser>();
    // Registered before Init so that the test's provider is in place when the services are set up.
    ZantryMoxelServices::Add<IPayingUserProvider>(payingUser);
    Init();
    auto attribution = Service<ICampaignAttributionService>();
    auto segments = Service<ICampaignSegmentationService>();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(segments->GetUserSegment(), SegmentType::IAP);  // segmentation is off
    attribution->ClearSegmentOverride();
    EXPECT_EQ(attribution->SegmentOverride(), SegmentType::Invalid);
    EXPECT_EQ(segments->GetUserSegment(), SegmentType::Blended);
    // GetConfig returns a reference to the loaded record, so the switch takes effect on the next
    // query without another Init.
    CampaignSegmentationConfig::GetConfig().isActive = true;
    EXPECT_EQ(segments->GetUserSegment(), SegmentType::IAA);
    // The campaign alone gives IAA; paying lifts the same player to IAP.
    payingUser->paying = true;
    EXPECT_EQ(segments->GetUserSegment(), SegmentType::IAP);
}

// With no records, Init logs an error for each, and GetConfig later supplies default ones. The ads
// gate is inactive by default and lets ads show.
TEST_F(Attribution, MissingRecordsAreLoggedAndDefaultsApply) {
    segmentation.reset();
    ads.reset();
    Init();
    EXPECT_EQ(scope.log().Count("No campaign segmentation config found"), 1u);
    EXPECT_EQ(scope.log().Count("No ads campaign segmentation config found"), 1u);
    EXPECT_FALSE(CampaignSegmentationConfig::GetConfig().isActive);
    EXPECT_EQ(Ads::AdsCampaignSegmentationConfig::GetConfig().iapGracePeriodHours, 168);
    EXPECT_TRUE(Service<IAdsCampaignSegmentationService>()->ShouldShowFullscreenAd());
    // The defaults: no purchases, no level stored.
    EXPECT_FALSE(Service<IPayingUserProvider>()->IsPayingUser());
    EXPECT_EQ(Service<ICurrentLevelProvider>()->GetCurrentLevel(), -1);
}

// An ad shows only when both the level gate and the hours gate of the segment pass, and a negative
// setting turns its gate off. Both limits are inclusive: IAP is refused at 167 hours and allowed
// at 168, IAA is refused at level 9 and allowed at 10.
TEST_F(Attribution, FullscreenGateBySegmentLevelAndHours) {
    segmentation->isActive = true;
    ads->isActive = true;
    auto level = std::make_shared<FixedLevel>();
    ZantryMoxelServices::Add<ICurrentLevelProvider>(level);
    Init();
    auto attribution = Service<ICampaignAttributionService>();
    auto timing = Service<IAttributionTimingService>();
    auto gate = Service<IAdsCampaignSegmentationService>();
    struct Row {
        SegmentType segment;
        int32_t level;
        int32_t hours;
        bool shows;
    };
    const Row rows[] = {
        {SegmentType::IAP, 50, 167, false},    {SegmentType::IAP, 0, 168, true},
        {SegmentType::IAA, 9, 100000, false},  {SegmentType::IAA, 10, 0, true},
        {SegmentType::IAA, -1, 100000, false}, {SegmentType::Blended, 99, 23, false},
        {SegmentType::Blended, -1, 24, true},
    };
    for (const auto& row : rows) {
        // The override selects the segment directly, so no campaign has to be stored for a row.
        attribution->SetSegmentOverride(row.segment);
        level->level = row.level;
        timing->SetInstallTimeOverride(row.hours);
        EXPECT_EQ(gate->ShouldShowFullscreenAd(), row.shows)
            << SegmentName(row.segment) << " level " << row.level << " hours " << row.hours;
    }
    // Both gates off.
    Ads::AdsCampaignSegmentationConfig::GetConfig().blendedGracePeriodHours = -1;
    // Blended has no start level by default, so with its grace period now negative, zero hours is
    // enough.
    attribution->SetSegmentOverride(SegmentType::Blended);
    timing->SetInstallTimeOverride(0);
    EXPECT_TRUE(gate->ShouldShowFullscreenAd());
}

// From 12:00 on one day to 13:59 on the next is 25 hours and 59 minutes, which counts as 25. An
// override replaces the result until it is cleared.
TEST_F(Attribution, HoursSinceFirstLaunchAreWholeAndTruncated) {
    const DateTime first(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    DateTime now(2024, 3, 2, 13, 59, 0, 0, DateTimeKind::Utc);
    AttributionTimingService timing(first, [&now] { return now; });
    EXPECT_EQ(timing.CalculateHoursSinceFirstLaunch(), 25);
    timing.SetInstallTimeOverride(3);
    EXPECT_TRUE(timing.HasOverride());
    EXPECT_EQ(timing.CalculateHoursSinceFirstLaunch(), 3);
    timing.ClearInstallTimeOverride();
    EXPECT_EQ(timing.CalculateHoursSinceFirstLaunch(), 25);

    // Without a first launch date the hours come out huge, so the install counts as old and passes
    // any ordinary grace period.
    AttributionTimingService unknown(std::nullopt, [&now] { return now; });
    EXPECT_EQ(scope.log().Count("Unable to get first app launch date"), 1u);
    EXPECT_GT(unknown.CalculateHoursSinceFirstLaunch(), 10'000'000);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Attribution
