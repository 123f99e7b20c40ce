#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The key-value store behind the analytics counters.
class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Makes the changes so far durable (nothing to do for a store that always is).
    virtual void Save() {}
};

}  // namespace Zantry::Moxel::Internal::Analytics
