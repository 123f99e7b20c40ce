#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// Context entries added to every event of one QEL path. Created empty apart from a
// stored cache of texts that earlier versions could leave in the key-value store.
class GlobalContext {
public:
    static constexpr const char* kCachedParametersKey = "GlobalContext_CachedParameters";

    // Fills the map from the stored cache.
    GlobalContext();

    void Add(const std::string& key, const std::string& value);
    void Add(const std::string& key, const char* value) { Add(key, std::string(value)); }
    void Add(const std::string& key, int64_t value);
    void Add(const std::string& key, int32_t value) { Add(key, static_cast<int64_t>(value)); }
    void Add(const std::string& key, bool value);
    void Add(const std::string& key, double value);
    void Add(const std::string& key, AnalyticsValue value);

    const AnalyticsDictionary& GetParameters() const { return parameters_; }
    void Reset();

private:
    AnalyticsDictionary parameters_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
