/*
 * Passes calls on to the GameAnalytics SDK and keeps no state of its own. Dictionaries are turned
 * into the SDK's field lists, and optional arguments decide which of its overloads is called. The
 * settings accessors work directly on the SDK's settings object.
 */
#include "sdk/analytics/providers/GameAnalyticsBridge.h"

#include "sdk/analytics/providers/ProviderValueText.h"
#include "vendor/gameanalytics/GameAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Vendor::GameAnalytics::GameAnalytics;

// Keeps the dictionary's order and sends each value as text, numbers included.
Vendor::GameAnalytics::GAFields Fields(const AnalyticsDictionary& fields) {
    Vendor::GameAnalytics::GAFields out;
    for (const auto& e : fields) out.emplace_back(e.key, ProviderValueText(e.value));
    return out;
}
}  // namespace

const char* GAProgressionStatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Undefined:
            return "Undefined";
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value cast from outside the enum, such as 7. Without a default case,
    // compilers can warn about a newly added status that is not handled above.
    return "Undefined";
}

void GameAnalyticsBridge::SetupSceneObject() {
    GameAnalytics::SetupSceneObject();
}
// Returns a reference into the SDK's settings, so changes to the list act on the SDK itself.
std::vector<Engine::RuntimePlatform>& GameAnalyticsBridge::Platforms() {
    return GameAnalytics::SettingsGA().Platforms;
}
std::vector<std::string>& GameAnalyticsBridge::Build() {
    return GameAnalytics::SettingsGA().Build;
}
void GameAnalyticsBridge::SetInfoLogBuild(bool on) {
    GameAnalytics::SettingsGA().InfoLogBuild = on;
}
void GameAnalyticsBridge::SetInfoLogEditor(bool on) {
    GameAnalytics::SettingsGA().InfoLogEditor = on;
}
void GameAnalyticsBridge::Initialize() {
    GameAnalytics::Initialize();
}

void GameAnalyticsBridge::NewProgressionEvent(GAProgressionStatus status,
                                              const std::string& progression,
                                              std::optional<int32_t> score,
                                              const AnalyticsDictionary* customFields) {
    // The enum's numbers go to the SDK as they are, Complete as 2 for instance, so renumbering the
    // enum would change what is reported.
    const auto code = static_cast<int32_t>(status);
    // Tests whether a score is present, not its value: a score of 0 is still sent. Likewise an
    // empty but non-null dictionary selects an overload with fields.
    if (customFields && score)
        GameAnalytics::NewProgressionEvent(code, progression, *score, Fields(*customFields));
    else if (customFields)
        GameAnalytics::NewProgressionEvent(code, progression, Fields(*customFields));
    else if (score)
        GameAnalytics::NewProgressionEvent(code, progression, *score);
    else
        GameAnalytics::NewProgressionEvent(code, progression);
}

void GameAnalyticsBridge::NewDesignEvent(const std::string& eventName,
                                         const AnalyticsDictionary* customFields) {
    // Null means no fields; an empty dictionary still takes the overload with fields.
    if (customFields)
        GameAnalytics::NewDesignEvent(eventName, Fields(*customFields));
    else
        GameAnalytics::NewDesignEvent(eventName);
}

}  // namespace Zantry::Moxel::Internal::Analytics
