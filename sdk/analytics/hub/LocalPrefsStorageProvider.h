/*
 * Lets code that knows only IStorageProvider keep its values in the engine's preferences. There
 * are no fields, so creating or destroying a provider leaves the stored values alone.
 */
#pragma once

#include "sdk/analytics/hub/IStorageProvider.h"

namespace Zantry::Moxel::Internal::Analytics {

// The engine's persistent key-value store, which saves on its own schedule.
class LocalPrefsStorageProvider final : public IStorageProvider {
public:
    bool HasKey(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    // Without this override a caller would silently get the interface's do-nothing version.
    void Save() override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
