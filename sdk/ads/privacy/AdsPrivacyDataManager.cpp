/*
 * Reads each JSON asset of the privacy folder and serves the networks in them.
 * GetPrivacyPolicyUrls rereads the files through GetAllPrivacySettingsData on each call, so edits
 * made by RemovePrivacyData stay in the caller's vector and do not show up there. Filtering by
 * IsListed is left to the caller.
 */
#include "sdk/ads/privacy/AdsPrivacyDataManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

namespace fs = std::filesystem;

std::vector<AdsPrivacyData> AdsPrivacyDataManager::GetAllPrivacySettingsData() {
    std::vector<AdsPrivacyData> assets;
    std::error_code error;
    const fs::path folder = fs::path(Engine::Resources::root()) / Folder;
    // A missing folder means no assets, not an error; the error_code overload keeps is_directory
    // from throwing.
    if (!fs::is_directory(folder, error)) return assets;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // directory_iterator gives no fixed order, so sorting the stems makes the result the same on
    // each run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string resource = std::string(Folder) + "/" + name;
        const auto text = Engine::Resources::LoadText(resource);
        auto asset = text ? Engine::JsonUtility::FromJson<AdsPrivacyData>(*text) : std::nullopt;
        // Text that cannot be loaded and text that does not parse both end here, and the remaining
        // assets are still read.
        if (!asset) {
            AdsLogger::Main().ErrorTag(
                TAG, "The privacy data " + resource + " could not be read; it is left out.");
            continue;
        }
        assets.push_back(std::move(*asset));
    }
    return assets;
}

std::vector<PrivacyNetwork> AdsPrivacyDataManager::GetPrivacyPolicyUrls() {
    std::vector<PrivacyNetwork> networks;
    for (const AdsPrivacyData& asset : GetAllPrivacySettingsData())
        networks.insert(networks.end(), asset.networks.begin(), asset.networks.end());
    return networks;
}

bool AdsPrivacyDataManager::IsListed(const PrivacyNetwork& network, bool tamselInBuild) {
    return tamselInBuild || network.name != TamselNetworkKey;
}

// The returned pointers point into `assets`, so they hold only until that vector is resized or
// destroyed.
std::vector<AdsPrivacyData*> AdsPrivacyDataManager::RemovePrivacyData(
    std::vector<AdsPrivacyData>& assets, const std::string& key) {
    std::vector<AdsPrivacyData*> changed;
    for (AdsPrivacyData& asset : assets)
        if (std::erase_if(asset.networks, [&](const PrivacyNetwork& n) { return n.name == key; }) >
            0)
            changed.push_back(&asset);
    return changed;
}

}  // namespace Zantry::Moxel::Internal::Ads
