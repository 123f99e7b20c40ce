#pragma once

#include <memory>
#include <string>

#include "engine/android/JavaObject.h"

namespace Engine::Android {

struct AndroidProcess;

// android.content.Context as the engine player activity and the application context
// answer it: application context, shared preferences by name, application info,
// content resolver and system services.
class ContextObject : public JavaObject {
public:
    ContextObject(std::string className, std::weak_ptr<AndroidProcess> process);

    static constexpr int32_t MODE_PRIVATE = 0;
    static constexpr int32_t MODE_WORLD_READABLE = 1;
    static constexpr int32_t MODE_WORLD_WRITEABLE = 2;

private:
    std::shared_ptr<AndroidProcess> Process() const;
    std::weak_ptr<AndroidProcess> process_;
};

// android.content.pm.ApplicationInfo: the merged manifest's `flags` and `backupAgentName`.
class ApplicationInfoObject : public JavaObject {
public:
    ApplicationInfoObject();
};

}  // namespace Engine::Android
