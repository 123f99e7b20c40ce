/*
 * Splices extra JSON members into a copy of one settings file and points the shared resource root
 * at that copy for the object's lifetime.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Resources.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// Analytics settings of this build with some fields changed, read from a resource folder of
// the test's own.
class SettingsOverride {
public:
    // The changes are JSON members without outer braces: {"a":1} with "b":2 becomes {"a":1,"b":2}.
    SettingsOverride(const std::string& folder, const std::string& changes)
        : previousRoot_(Engine::Resources::root()) {
        std::ifstream in(previousRoot_ + "/ZMSettings/AnalyticsSettings_android_worldwide.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = text.rfind('}');
        text = text.substr(0, close) + "," + changes + "}";
        std::filesystem::create_directories(folder + "/ZMSettings");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the root moves to it.
        std::ofstream(folder + "/ZMSettings/AnalyticsSettings_android_worldwide.json") << text;
        Engine::Resources::SetRoot(folder);
    }
    ~SettingsOverride() { Engine::Resources::SetRoot(previousRoot_); }

private:
    std::string previousRoot_;
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
