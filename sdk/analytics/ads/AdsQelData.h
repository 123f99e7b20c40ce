#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// Builds the data of one QEL ad event, keys in insertion order. Always() adds the key even
// without a value (an empty text, or none for an unset optional); IfPresent() adds it only
// for a non-empty text or a set optional.
class AdsQelData {
public:
    AdsQelData& Always(const std::string& key, const std::string& value);
    AdsQelData& Always(const std::string& key, int32_t value);
    AdsQelData& Always(const std::string& key, bool value);
    AdsQelData& Always(const std::string& key, double value);
    AdsQelData& Always(const std::string& key, const std::optional<int32_t>& value);

    AdsQelData& IfPresent(const std::string& key, const std::string& value);
    AdsQelData& IfPresent(const std::string& key, const std::optional<int32_t>& value);
    AdsQelData& IfPresent(const std::string& key, const std::optional<bool>& value);
    AdsQelData& IfPresent(const std::string& key, const std::optional<double>& value);

    AnalyticsDictionary& Data() { return data_; }

private:
    AnalyticsDictionary data_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
