/*
 * Finds the settings asset for the current platform and store, reads it as JSON and shares the
 * first usable result with every later caller. Load looks in the slot under its mutex, does the
 * file work unlocked, then locks again to publish. A failed load leaves the slot empty, which is
 * why the next call retries. Reset only empties the slot; callers that hold the earlier pointer
 * keep a valid object.
 */
#include "sdk/analytics/hub/AnalyticsSettings.h"

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr const char* kTag = "AnalyticsSettings";
constexpr const char* kDefaultStore = "worldwide";

struct SettingsSlot {
    std::mutex mutex;
    std::shared_ptr<const AnalyticsSettings> asset;
};
SettingsSlot& Slot() {
    static SettingsSlot slot;
    return slot;
}

std::string SdkStore() {
    const auto& read = AnalyticsBindings::Get().sdkSettingsStore;
    // An unbound reader, an absent store and an empty store name all end in the default store.
    if (read)
        if (auto store = read(); store && !store->empty()) return *store;
    return kDefaultStore;
}
}  // namespace

std::string AnalyticsSettings::NameByPlatformAndStore(const std::string& platform,
                                                      const std::string& store) {
    return std::string(NAME) + "_" + platform + "_" + store;
}

std::string AnalyticsSettings::GetRelativePathFromResourcesByPlatformAndStore(
    const std::string& platform, const std::string& store) {
    return std::string(RelativePathFromResources) + NameByPlatformAndStore(platform, store);
}

std::string AnalyticsSettings::CurrentPlatform() {
    // Every platform other than Android, desktop ones included, takes the ios asset.
    return Engine::Application::platform() == Engine::RuntimePlatform::Android ? "android" : "ios";
}

std::shared_ptr<const AnalyticsSettings> AnalyticsSettings::Load() {
    auto& slot = Slot();
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (slot.asset) return slot.asset;
    }
    const std::string path =
        GetRelativePathFromResourcesByPlatformAndStore(CurrentPlatform(), SdkStore());
    // Read straight from the file, not through the resource cache, which would keep a miss.
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        AnalyticsLogger::Main().ErrorTag(
            kTag, "Cannot find " + path + ". Please refresh the ZantryMoxel Settings.");
        return nullptr;
    }
    auto asset = std::make_shared<AnalyticsSettings>();
    const auto parsed = Engine::JsonUtility::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        AnalyticsLogger::Main().ErrorTag(kTag, "Cannot read " + path + ": not a JSON object.");
        return nullptr;
    }
    const auto result = Engine::JsonUtility::FromJsonValue(*parsed, *asset);
    // A field that does not convert is not fatal: the asset is still published with that field's
    // default, and stays so until Reset.
    if (!result.ok())
        AnalyticsLogger::Main().WarnTag(
            kTag, "Fields of " + path + " kept their defaults: " + result.ErrorText());
    std::lock_guard<std::mutex> lock(slot.mutex);
    // Two threads can both get this far. The first one publishes and the second drops its own
    // copy, so both return the same object.
    if (!slot.asset) slot.asset = std::move(asset);
    return slot.asset;
}

void AnalyticsSettings::Reset() {
    auto& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.asset.reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
