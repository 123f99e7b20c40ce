#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplaySources.h"
#include "engine/core/Resources.h"
#include "engine/storage/Guid.h"
#include "engine/sys/File.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameManager.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/startup/ZantryMoxel.h"
#include "vendor/consent/ConsentPlatform.h"
#include "vendor/consent/ConsentPlatformStandIn.h"

namespace {

using Vendor::Consent::ConsentPlatform;
using Vendor::Consent::ConsentPlatformStandIn;

constexpr const char* kVendor = "replay-vendor";

// The app's binding of the replay sources, read through the game's own consent decision.
class ReplaySourcesTest : public ::testing::Test {
protected:
    ReplaySourcesTest() {
        oldRoot = Engine::Resources::root();
        Engine::File::WriteAllText(
            content.path() + "/GameBuildSettings.json",
            std::string(R"({"ostrimApiKey":"k","ostrimVendorId":")") + kVendor + "\"}");
        // The root has to point at the folder holding the new file before the reload, or the
        // settings would not come from it.
        Engine::Resources::SetRoot(content.path());
        GameBuildSettings::Reload();
        ConsentPlatformStandIn::Reset();
        ConsentPlatformStandIn::SetVendors({"ads-partner", kVendor});
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        b.userRequestedToBeForgotten = [] { return false; };
        // Captures the fixture, so a test changes the SDK's answer just by setting
        // analyticsConsent. The destructor drops this lambda before the fixture's memory goes
        // away.
        b.analyticsConsentGiven = [this] { return analyticsConsent; };
        Zantry::Moxel::Internal::Analytics::AnalyticsUserIdHelper::Reset();
        App::BindReplaySources();
    }
    ~ReplaySourcesTest() override {
        GameManager::replaySources() = {};
        Zantry::Moxel::ZantryMoxel::Internal::backends() = {};
        ConsentPlatformStandIn::Reset();
        Engine::Resources::SetRoot(oldRoot);
        GameBuildSettings::Reload();
    }

    // Clears the earlier choice before loading the message, so a test can choose more than once. A
    // failed ASSERT_TRUE here returns from Choose only; the calling test carries on.
    void Choose(bool accept) {
        ConsentPlatform::Instance().Initialize(1, 2, "bowling", {}, {}, {}, 30);
        ConsentPlatform::Instance().ClearAllData();
        ConsentPlatform::Instance().LoadMessage();
        world.Step(2);
        ASSERT_TRUE(accept ? ConsentPlatformStandIn::PressAcceptAll()
                           : ConsentPlatformStandIn::PressRejectAll());
        world.Step(2);
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::TempDir content;
    std::string oldRoot;
    bool analyticsConsent = false;
};

TEST_F(ReplaySourcesTest, TheGdprRecordsVendorGrantDecidesOnceThePlayerChose) {
    // No choice yet: no record, so the SDK's analytics consent decides.
    analyticsConsent = true;
    EXPECT_EQ(GameManager::replaySources().gdprConsents(), std::nullopt);
    EXPECT_TRUE(GameManager::HasOstrimConsent());

    Choose(true);
    // Opposes the recorded grant, so the true result below can come only from the record.
    analyticsConsent = false;
    const auto consents = GameManager::replaySources().gdprConsents();
    ASSERT_TRUE(consents && consents->vendorGrants);
    EXPECT_EQ(consents->vendorGrants->at(kVendor), true);
    EXPECT_TRUE(GameManager::HasOstrimConsent());

    Choose(false);
    analyticsConsent = true;
    EXPECT_FALSE(GameManager::HasOstrimConsent());

    // The platform's list without the replay vendor: no grant, no consent.
    ConsentPlatformStandIn::SetVendors({"ads-partner"});
    // Analytics consent is still true from the step above, so the false result shows that a record
    // lacking the vendor counts as a refusal and does not fall back to the SDK.
    Choose(true);
    EXPECT_FALSE(GameManager::HasOstrimConsent());

    // A record without its status carries no consents: back to the SDK's answer.
    ConsentPlatformStandIn::SetConsentsWithoutStatus(true);
    EXPECT_EQ(GameManager::replaySources().gdprConsents(), std::nullopt);
    EXPECT_TRUE(GameManager::HasOstrimConsent());
}

TEST_F(ReplaySourcesTest, TheUserIdIsTheAnalyticsUserId) {
    const std::string id = GameManager::replaySources().analyticsUserId();
    EXPECT_TRUE(Engine::Guid::TryParse(id).has_value()) << id;
    // Reads the id a second time: a source that made a new id on each call would fail here.
    EXPECT_EQ(id, Zantry::Moxel::Internal::Analytics::AnalyticsUserIdHelper::GetUserId());
}

}  // namespace
