/*
 * Covers the partner module's slot, the bridge made by NativeBridgeFactory, and the remote record.
 * The slot and the factory keep state between calls, so the fixture clears both before and after
 * each test. env gathers the log lines, and stepping world lets the routine started by the bridge
 * run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/settings/almedia/AlmediaConfiguration.h"
#include "sdk/startup/settings/almedia/AlmediaModuleLocator.h"
#include "sdk/startup/settings/almedia/NativeBridgeFactory.h"

namespace Zantry::Moxel::Almedia {
namespace {

class FakeAlmedia : public IAlmediaModule {
public:
    void Initialize(const ZantrySettings&, const Privacy::GdprConsent&) override { ++starts; }
    int starts = 0;
};
// Adds only a second type name, which the replacement warning prints.
class OtherAlmedia : public FakeAlmedia {};

class AlmediaTest : public ::testing::Test {
protected:
    AlmediaTest() {
        AlmediaModuleLocator::Clear();
        NativeBridgeFactory::Reset();
    }
    // The body runs while env and world still exist, since members are destroyed after it.
    ~AlmediaTest() override {
        AlmediaModuleLocator::Clear();
        NativeBridgeFactory::Reset();
    }

    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
};

TEST_F(AlmediaTest, TheSlotIsEmptyInThisBuildAndWarnsOnTheAdsCategory) {
    std::shared_ptr<IAlmediaModule> module;
    EXPECT_FALSE(AlmediaModuleLocator::TryGet(module));
    EXPECT_FALSE(AlmediaModuleLocator::IsRegistered());
    EXPECT_TRUE(env.engineLog->Lines().empty());

    // Four registrations leave two log lines: null is refused with a warning, the first module
    // fills the empty slot silently, the same pointer again is silent, and a different module
    // replaces it with a warning.
    AlmediaModuleLocator::Register(nullptr);
    auto first = std::make_shared<FakeAlmedia>();
    AlmediaModuleLocator::Register(first);
    AlmediaModuleLocator::Register(first);
    AlmediaModuleLocator::Register(std::make_shared<OtherAlmedia>());
    ASSERT_TRUE(AlmediaModuleLocator::TryGet(module));
    EXPECT_NE(module, first);
    EXPECT_EQ(env.engineLog->Texts(),
              (std::vector<std::string>{
                  "AdsLogger.Main: [Almedia] Ignoring null module registration.",
                  "AdsLogger.Main: [Almedia] Replacing registered module FakeAlmedia with "
                  "OtherAlmedia."}));
}

TEST_F(AlmediaTest, TheBridgeIsMadeOnceWhileItsObjectLivesAndReportsNotAvailableLater) {
    const std::string warning =
        "AlmediaLink SDK disabled in ZantrySettings (Almedia Link Enabled is off): "
        "Initialize() will report NotAvailable and every SDK call is inert.";
    auto bridge = NativeBridgeFactory::Create();
    EXPECT_EQ(NativeBridgeFactory::Create(), bridge);
    // Create has run twice by now, but the second call returned the existing bridge without
    // warning again.
    EXPECT_EQ(env.engineLog->Count(warning), 1u);
    auto* object = Engine::GameObject::Find("AlmediaLink");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->isKeptAcrossLoads());

    std::vector<AlmediaLinkStatus> statuses;
    bridge->Initialize([&](AlmediaLinkStatus s) { statuses.push_back(s); });
    EXPECT_EQ(env.engineLog->Count("No-op bridge: Initialize - reporting NotAvailable."), 1u);
    EXPECT_TRUE(statuses.empty()) << "reported from a routine, not during the call";
    // The status arrives only once the world is stepped, and exactly one is expected. The callback
    // writes to statuses by reference, so the vector must outlive the routine.
    world.Step(2);
    EXPECT_EQ(statuses, std::vector<AlmediaLinkStatus>{AlmediaLinkStatus::NotAvailable});

    // Destroying the scene object ends the reuse: the next Create makes a new bridge and a new
    // object, and warns a second time.
    Engine::Object::DestroyImmediate(object);
    auto rebuilt = NativeBridgeFactory::Create();
    EXPECT_NE(rebuilt, bridge);
    EXPECT_EQ(env.engineLog->Count(warning), 2u);
    EXPECT_NE(Engine::GameObject::Find("AlmediaLink"), nullptr);
}

TEST_F(AlmediaTest, TheRemoteRecordIsKnownByItsFullTypeName) {
    RegisterAlmediaRecordTypes();
    // The lookup takes the dotted full name and needs the registration above to have run.
    const auto* info = Engine::TypeRegistry::Find("Zantry.Moxel.Almedia.AlmediaConfiguration");
    ASSERT_NE(info, nullptr);
    // Members left out of the JSON keep their initial values, as the empty countryPercentagesJson
    // shows. 0.5 has an exact float form, so the price can be compared with plain equality.
    const auto config = Engine::JsonUtility::FromJson<AlmediaConfiguration>(
        R"({"enabled": true, "usdPrice": 0.5, "androidLevelUpEventToken": "t1"})");
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->enabled);
    EXPECT_EQ(config->usdPrice, 0.5f);
    EXPECT_EQ(config->androidLevelUpEventToken, "t1");
    EXPECT_EQ(config->countryPercentagesJson, "");
}

}  // namespace
}  // namespace Zantry::Moxel::Almedia
