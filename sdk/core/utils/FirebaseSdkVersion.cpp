#include "sdk/core/utils/FirebaseSdkVersion.h"

#include <map>
#include <mutex>

namespace Zantry::Moxel::Core::Utils {

namespace {
struct State {
    std::mutex mutex;
    std::map<std::string, FirebaseSdkVersion::VersionSource> types;
    std::optional<std::string> engineVersion;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

std::string FirebaseSdkVersion::GetEngineVersion() {
    VersionSource source;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().engineVersion) return *S().engineVersion;
        const auto it = S().types.find(VersionTypeName);
        if (it != S().types.end()) source = it->second;
    }
    std::string version;
    if (source) {
        try {
            version = source().value_or("");
        } catch (...) {
            version.clear();
        }
    }
    std::lock_guard<std::mutex> lock(S().mutex);
    if (!S().engineVersion) S().engineVersion = version;
    return *S().engineVersion;
}

void FirebaseSdkVersion::RegisterVersionType(const std::string& typeName,
                                             VersionSource sdkVersion) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().types[typeName] = std::move(sdkVersion);
}

void FirebaseSdkVersion::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().types.clear();
    S().engineVersion.reset();
}

}  // namespace Zantry::Moxel::Core::Utils
