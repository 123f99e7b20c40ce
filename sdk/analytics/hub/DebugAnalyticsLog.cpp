/*
 * Writes one log entry as a text of labelled fields, leaving out SessionId and
 * AdditionalInformation.
 */
#include "sdk/analytics/hub/DebugAnalyticsLog.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string DebugAnalyticsLog::ToString() const {
    // When no name is found the number is printed instead, so an unlisted state value 9 reads as
    // 9.
    const auto state = Engine::EnumName(StateEnum);
    std::string text = "EventId: " + EventId + ", WrapperName: " + WrapperName + ", " +
                       "EventName: " + EventName + ", StateEnum: " +
                       (state ? std::string(*state) : std::to_string(static_cast<int>(StateEnum))) +
                       ", " + "Timestamp: " + Timestamp.ToString() +
                       ", Parameters: " + Parameters.ToJson();
    if (!Error.empty()) text += ", Error: " + Error;
    return text;
}

}  // namespace Zantry::Moxel::Internal::Analytics
