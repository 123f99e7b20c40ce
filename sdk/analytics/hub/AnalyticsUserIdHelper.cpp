#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"

#include <algorithm>
#include <mutex>

#include "engine/storage/Guid.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct UserIdCache {
    std::mutex mutex;
    std::string id;
};
UserIdCache& Cache() {
    static UserIdCache cache;
    return cache;
}
}  // namespace

std::string AnalyticsUserIdHelper::GetUserId() {
    auto& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (!cache.id.empty()) return cache.id;
    using Engine::PlayerPrefs;
    // An empty stored id counts as absent, as the identity service reads it, so both sides
    // keep one id even when the identity package did not run to repair it.
    std::string id = PlayerPrefs::GetString(UserIdKey);
    const bool present = !id.empty();
    if (!present) id = Engine::Guid::NewGuid().ToString();
    if (!present || !PlayerPrefs::HasKey(UserIdNormalizedKey)) {
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) {
            return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        });
        PlayerPrefs::SetString(UserIdKey, id);
        PlayerPrefs::SetInt(UserIdNormalizedKey, 1);
    }
    cache.id = id;
    return id;
}

void AnalyticsUserIdHelper::Reset() {
    auto& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.id.clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics
