/*
 * Declares the integer store behind the counts, keyed by string; the caller of GetInt supplies the
 * default value.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

class IAdsStatisticsStorage {
public:
    virtual ~IAdsStatisticsStorage() = default;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
