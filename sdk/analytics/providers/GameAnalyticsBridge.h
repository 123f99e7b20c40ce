#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

enum class GAProgressionStatus : int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
const char* GAProgressionStatusName(GAProgressionStatus status);

// The only road from our code to the GameAnalytics SDK.
class GameAnalyticsBridge {
public:
    // Finds the SDK's scene object, making one named "GameAnalytics" when absent.
    static void SetupSceneObject();
    static std::vector<Engine::RuntimePlatform>& Platforms();
    static std::vector<std::string>& Build();
    static void SetInfoLogBuild(bool on);
    static void SetInfoLogEditor(bool on);
    static void Initialize();
    // A status outside 0..3 throws an argument error.
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                                    std::optional<int32_t> score,
                                    const AnalyticsDictionary* customFields);
    static void NewDesignEvent(const std::string& eventName,
                               const AnalyticsDictionary* customFields);
};

}  // namespace Zantry::Moxel::Internal::Analytics
