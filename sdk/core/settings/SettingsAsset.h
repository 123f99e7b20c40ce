#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Resources.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/settings/SettingsLoader.h"

namespace Zantry::Moxel::Core::Settings {

// A settings type readable from the text of its resource file.
template <class T>
concept SettingsAssetType = requires(const std::string& text) {
    { T::FromJson(text) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The one settings asset of type T: an asset preloaded with the build, else the resource
// named after the type (SettingsLoader::GetAssetName). The result is cached, also when
// nothing was found; a missing asset is reported once and the caller uses its defaults.
template <SettingsAssetType T>
class SettingsAsset {
public:
    static std::shared_ptr<T> Load() {
        State& s = S();
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.loaded) return s.asset;
        }
        const std::string name = SettingsLoader::GetAssetName(typeid(T));
        Diagnostics::CoreLogger::Core().Info("Loading settings from " + name);
        std::shared_ptr<T> asset = ::Engine::Resources::FindFirstLoaded<T>();
        std::string readError;
        if (!asset) {
            if (auto text = ::Engine::Resources::LoadText(name)) {
                try {
                    asset = T::FromJson(*text);
                } catch (const std::exception& e) {
                    readError = e.what();
                }
            }
        }
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.loaded) return s.asset;
            s.asset = asset;
            s.loaded = true;
        }
        if (!asset) SettingsLoader::Report(SettingsLoader::Diagnose(name, readError));
        return asset;
    }

    // Forgets the cached asset, so the next Load reads it again.
    static void Reset() {
        State& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.asset.reset();
        s.loaded = false;
    }

private:
    struct State {
        std::mutex mutex;
        bool loaded = false;
        std::shared_ptr<T> asset;
    };
    static State& S() {
        static State state;
        return state;
    }
};

}  // namespace Zantry::Moxel::Core::Settings
