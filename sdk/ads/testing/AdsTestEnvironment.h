/*
 * Surrounds an ads test with resets of process-wide state, so that one test does not see what
 * another left. The core environment and the world are members, so they exist before the first
 * Reset() and until after the last. In between, resources are read from a private temporary
 * folder, which WriteResource fills, and SetRemoteConfiguration replaces the bindings through
 * which remote settings are answered.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/MediationUserIdManager.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/contract/AdsManagerBinding.h"
#include "sdk/ads/entry/AdsPrefabsSettings.h"
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"
#include "sdk/ads/mediation/AdsBuildKind.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// The ads module's process-wide state emptied around a test, a headless world with a
// virtual clock, and a private resources folder the test may write assets into. Header-only,
// for test executables.
class AdsTestEnvironment {
public:
    // The old root is taken before the switch, so the destructor can put it back.
    AdsTestEnvironment() : oldResourcesRoot_(Engine::Resources::root()) {
        Reset();
        Engine::Resources::SetRoot(resources_.path());
    }
    ~AdsTestEnvironment() {
        // A test may leave the player unfocused or paused; both are put back before the resets.
        Engine::Player::SetFocus(true);
        Engine::Player::SetPause(false);
        Reset();
        // Done in the destructor body, while resources_ still exists, so the root is not left
        // pointing at a destroyed folder.
        Engine::Resources::SetRoot(oldResourcesRoot_);
    }
    AdsTestEnvironment(const AdsTestEnvironment&) = delete;
    AdsTestEnvironment& operator=(const AdsTestEnvironment&) = delete;

    // Writes a resource file ("ZantrySettings.json", "AdsPrivacy/Max.json").
    void WriteResource(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(resources_.path()) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the caches are dropped.
        std::ofstream(file) << text;
        Engine::Resources::ClearCache();
        ZantrySettings::ResetCache();
        AdsPrefabsSettings::Internal::ResetCache();
    }

    // Remote configuration as the facade reads it: `ready` answers IsZantryOrvelReady and
    // `fill` fills a record of the type asked for (false: none).
    void SetRemoteConfiguration(std::function<bool()> ready,
                                std::function<bool(const std::type_info&, void*)> fill) {
        auto& bindings = ZantryMoxelBindings::Get();
        bindings.isZantryOrvelReady = std::move(ready);
        // An empty fill reads as no record; the read mode and the flag are ignored.
        bindings.readItem = [fill = std::move(fill)](const std::type_info& type, void* item,
                                                     ZantryMoxelBindings::ItemRead,
                                                     bool) { return fill && fill(type, item); };
    }

    Core::Testing::SdkCoreTestEnvironment core;
    Engine::Testing::TestWorld world;

private:
    // Runs before and after a test; new process-wide ads state needs its reset here, or it leaks
    // into the next test.
    static void Reset() {
        ZantryAds::ResetForTests();
        AdsFactoryRegistry::Internal::Reset();
        AdsManagerBinding::Reset();
        AdsStatisticsManager::Internal::Reset();
        MediationUserIdManager::ResetForTests();
        IosSafeAreaRefresh::Internal::Reset();
        AdsBuildKind::Internal::SetDebugBuild(std::nullopt);
        AdsPrefabsSettings::Internal::ResetCache();
        ZantryMoxelBindings::Reset();
        ZantrySettings::ResetCache();
        Analytics::BannerEvents::Instance()->Dispose();
    }

    std::string oldResourcesRoot_;
    Engine::Testing::TempDir resources_;
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
