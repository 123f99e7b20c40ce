/*
 * Fills an analytics dictionary key by key, with each call returning the builder so that calls can
 * be chained. The overloads differ in the value type and in whether a missing value is written or
 * left out.
 */
#include "sdk/analytics/ads/AdsQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

AdsQelData& AdsQelData::Always(const std::string& key, const std::string& value) {
    data_.Add(key, value);
    return *this;
}

AdsQelData& AdsQelData::Always(const std::string& key, int32_t value) {
    data_.Add(key, value);
    return *this;
}

AdsQelData& AdsQelData::Always(const std::string& key, bool value) {
    data_.Add(key, value);
    return *this;
}

AdsQelData& AdsQelData::Always(const std::string& key, double value) {
    data_.Add(key, value);
    return *this;
}

AdsQelData& AdsQelData::Always(const std::string& key, const std::optional<int32_t>& value) {
    // Both branches must be an AnalyticsValue; the default-constructed one keeps the key with no
    // value.
    data_.Add(key, value ? AnalyticsValue(*value) : AnalyticsValue());
    return *this;
}

AdsQelData& AdsQelData::IfPresent(const std::string& key, const std::string& value) {
    if (!value.empty()) data_.Add(key, value);
    return *this;
}

AdsQelData& AdsQelData::IfPresent(const std::string& key, const std::optional<int32_t>& value) {
    // Tests whether a value is set, not what it is: a count of 0 is still added.
    if (value) data_.Add(key, *value);
    return *this;
}

AdsQelData& AdsQelData::IfPresent(const std::string& key, const std::optional<bool>& value) {
    // A set false is added as false; only an unset flag leaves the key out.
    if (value) data_.Add(key, *value);
    return *this;
}

AdsQelData& AdsQelData::IfPresent(const std::string& key, const std::optional<double>& value) {
    if (value) data_.Add(key, *value);
    return *this;
}

}  // namespace Zantry::Moxel::Internal::Analytics
