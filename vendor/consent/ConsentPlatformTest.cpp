/*
 * Runs the consent platform through whole sessions: load, press, store, reload, fail and time out.
 * Each test calls the platform, steps the test world so that queued answers come due, and compares
 * the listener's lines with the expected sequence. Presses and faults go through
 * ConsentPlatformStandIn. The fixture resets the platform before and after each test because it is
 * one shared instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "vendor/consent/ConsentPlatform.h"
#include "vendor/consent/ConsentPlatformStandIn.h"

namespace Vendor::Consent {
namespace {

// Keeps every callback as one line.
class RecordingListener : public IConsentListener {
public:
    void OnConsentUIReady() override { lines.push_back("ui-ready"); }
    void OnConsentAction(const ConsentAction& a) override {
        lines.push_back(std::string("action:") + ActionTypeName(a.type));
    }
    void OnConsentError(const ConsentError& e) override {
        lines.push_back(std::string("error:") + e.what());
    }
    void OnConsentUIFinished() override { lines.push_back("ui-finished"); }
    void OnConsentReady(const UserConsents& c) override {
        lines.push_back("ready");
        // Keeps the latest consents for closer checks; an earlier set is overwritten.
        consents = c;
    }
    std::vector<std::string> lines;
    UserConsents consents;
};

// Holds the world and the listener for one test. The platform refers to the listener weakly, so
// this shared pointer is what keeps it alive.
class ConsentPlatformTest : public ::testing::Test {
protected:
    ConsentPlatformTest() {
        ConsentPlatformStandIn::Reset();
        // Has to follow Reset, which drops the registered listener. The member is already built,
        // since member initializers run before the constructor body.
        ConsentPlatform::Instance().RegisterListener(listener);
    }
    // The body runs before the members are destroyed, so the platform can still clean up its
    // objects in a living world.
    ~ConsentPlatformTest() override { ConsentPlatformStandIn::Reset(); }

    // Uses a distinct value for each argument, so a mix-up would show in the recorded detail. The
    // time-out can be shortened by a test that waits for it.
    void Init(int64_t timeout = 30) {
        ConsentPlatform::Instance().Initialize(11, 22, "game.example", MessageLanguage::French,
                                               {{CampaignType::Gdpr, {{"location", "EU"}}}},
                                               CampaignsEnv::Stage, timeout);
    }

    Engine::Testing::TestWorld world;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

// Follows a first visit through to a second one: the message appears, is accepted, and is not
// shown again.
TEST_F(ConsentPlatformTest, MessageOnceThenTheStoredChoice) {
    Init();
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("Initialize"),
              "accountId=11 propertyId=22 propertyName=game.example language=FRENCH env=Stage "
              "timeout=30 campaigns=gdpr(location=EU)");
    ConsentPlatform::Instance().LoadMessage();
    EXPECT_TRUE(listener->lines.empty());  // answers come at a later frame
    world.Step(2);
    EXPECT_EQ(listener->lines, std::vector<std::string>{"ui-ready"});
    ASSERT_TRUE(ConsentPlatformStandIn::IsMessageShown());

    ASSERT_TRUE(ConsentPlatformStandIn::PressAcceptAll());
    // The press closes the screen at once; the callbacks need the frames that follow.
    EXPECT_FALSE(ConsentPlatformStandIn::IsMessageShown());
    world.Step(2);
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{"ui-ready", "action:AcceptAll", "ui-finished", "ready"}));
    ASSERT_TRUE(listener->consents.gdpr && listener->consents.gdpr->status);
    EXPECT_EQ(listener->consents.gdpr->status->consentedAll, std::optional<bool>(true));
    EXPECT_EQ(listener->consents.gdpr->status->rejectedAny, std::optional<bool>(false));
    // Two is the number of vendors the platform lists by default.
    ASSERT_EQ(listener->consents.gdpr->grants.size(), 2u);
    EXPECT_TRUE(listener->consents.gdpr->grants.begin()->second.granted);

    // The choice is kept: no message the next time, the consents at once.
    listener->lines.clear();
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    // A lone "ready" shows that no screen was opened on the way.
    EXPECT_EQ(listener->lines, std::vector<std::string>{"ready"});
    EXPECT_FALSE(ConsentPlatformStandIn::IsMessageShown());
}

// A rejection counts as a stored choice, so GetLocalConsents has a value until ClearAllData
// removes it and the message becomes due again.
TEST_F(ConsentPlatformTest, RejectAndClearAllData) {
    Init();
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    ASSERT_TRUE(ConsentPlatformStandIn::PressRejectAll());
    world.Step(2);
    ASSERT_TRUE(listener->consents.gdpr && listener->consents.gdpr->status);
    EXPECT_EQ(listener->consents.gdpr->status->rejectedAny, std::optional<bool>(true));
    // The vendor is listed although it was refused.
    EXPECT_FALSE(listener->consents.gdpr->grants.begin()->second.granted);
    ASSERT_TRUE(ConsentPlatform::Instance().GetLocalConsents());

    ConsentPlatform::Instance().ClearAllData();
    EXPECT_FALSE(ConsentPlatform::Instance().GetLocalConsents());
    listener->lines.clear();
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    EXPECT_EQ(listener->lines, std::vector<std::string>{"ui-ready"});
    ConsentPlatformStandIn::PressAcceptAll();
    world.Step(2);
}

// After an accepted message the privacy manager must still open, and closing it must leave the
// acceptance in place.
TEST_F(ConsentPlatformTest, PrivacyManagerShowsAlsoAfterAChoiceAndCloseKeepsIt) {
    Init();
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    ConsentPlatformStandIn::PressAcceptAll();
    world.Step(2);
    listener->lines.clear();

    ConsentPlatform::Instance().LoadPrivacyManager(CampaignType::Gdpr, "777",
                                                   PrivacyManagerTab::Default);
    // The call is recorded immediately, so this holds before any frame has run. The tab appears as
    // its enum number.
    EXPECT_EQ(ConsentPlatformStandIn::LastDetail("LoadPrivacyManager"), "gdpr pmId=777 tab=0");
    world.Step(2);
    ASSERT_TRUE(ConsentPlatformStandIn::IsPrivacyManagerShown());
    ASSERT_TRUE(ConsentPlatformStandIn::PressClose());
    world.Step(2);
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{"ui-ready", "action:Dismiss", "ui-finished", "ready"}));
    // Close reports Dismiss but writes no choice, so the consents still come from the earlier
    // acceptance.
    EXPECT_EQ(listener->consents.gdpr->status->consentedAll, std::optional<bool>(true));
}

// Takes the ways a load can go wrong one after another on the same instance. Each error ends its
// load, which is what lets the next one start.
TEST_F(ConsentPlatformTest, ErrorsAndTheMessageTimeOut) {
    // Before Initialize.
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    EXPECT_EQ(listener->lines,
              std::vector<std::string>{"error:The platform was used before Initialize."});

    // A time-out of 2 seconds, which the latency of 5 set further down exceeds.
    Init(2);
    listener->lines.clear();
    ConsentPlatformStandIn::FailLoads("network down");
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    EXPECT_EQ(listener->lines, std::vector<std::string>{"error:network down"});

    // Slower than the message time-out: the error comes at the time-out.
    ConsentPlatformStandIn::FailLoads(std::nullopt);
    ConsentPlatformStandIn::SetLoadLatency(5);
    listener->lines.clear();
    ConsentPlatform::Instance().LoadMessage();
    // 1.5 seconds is short of the time-out, so nothing may have arrived yet.
    world.Advance(1.5f);
    EXPECT_TRUE(listener->lines.empty());
    // Now 2.5 seconds in total: past the time-out of 2 but well before the latency of 5, so the
    // error can have come from the time-out alone.
    world.Advance(1.0f);
    EXPECT_EQ(listener->lines,
              std::vector<std::string>{"error:The message could not be loaded within 2 s."});

    // Unresponsive: nothing at all.
    ConsentPlatformStandIn::SetLoadLatency(0);
    // Comes last because such a load stays open, and later loads would be refused as already
    // loading.
    ConsentPlatformStandIn::SetUnresponsive(true);
    listener->lines.clear();
    ConsentPlatform::Instance().LoadMessage();
    // Ten seconds is far beyond the time-out of 2, which shows that not even the time-out error is
    // sent.
    world.Advance(10);
    EXPECT_TRUE(listener->lines.empty());
}

// The player accepts as usual, yet the reported consents lack the GDPR part. A listener has to
// cope with that even right after a choice, and the JSON form then carries an explicit null.
TEST_F(ConsentPlatformTest, ConsentsWithoutTheirGdprPart) {
    Init();
    ConsentPlatformStandIn::SetConsentsWithoutGdpr(true);
    ConsentPlatform::Instance().LoadMessage();
    world.Step(2);
    ConsentPlatformStandIn::PressAcceptAll();
    world.Step(2);
    EXPECT_FALSE(listener->consents.gdpr);
    EXPECT_EQ(listener->consents.ToJson(), "{\"gdpr\":null}");
}

}  // namespace
}  // namespace Vendor::Consent
