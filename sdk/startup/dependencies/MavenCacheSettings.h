#pragma once

#include <string>

namespace Zantry::Moxel::Build {

enum class MavenCacheEnvironment { Local = 0, Development = 1, Production = 2 };

// The build's repository-cache settings, a data asset read by name.
class MavenCacheSettings {
public:
    static constexpr const char* kResourceName = "ZMSettings/MavenCacheSettings";
    static constexpr const char* kDefaultLocalRepositoryUrl = "http://127.0.0.1:4873/maven2";

    // The asset's values; a new asset's when it is absent or unreadable.
    static MavenCacheSettings Load();
    static MavenCacheSettings FromJson(const std::string& text);

    bool Enabled() const { return _enabled; }
    MavenCacheEnvironment Environment() const { return _environment; }
    const std::string& LocalRepositoryUrl() const { return _localRepositoryUrl; }
    // Production always authenticates.
    bool IncludeAuthentication() const {
        return _environment == MavenCacheEnvironment::Production || _includeAuthentication;
    }

    bool _enabled = false;
    MavenCacheEnvironment _environment = MavenCacheEnvironment::Development;
    std::string _localRepositoryUrl = kDefaultLocalRepositoryUrl;
    bool _includeAuthentication = true;
};

}  // namespace Zantry::Moxel::Build
