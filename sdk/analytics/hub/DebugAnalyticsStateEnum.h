#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Where an analytics event stands on its way out.
enum class DebugAnalyticsStateEnum : int32_t {
    ForwardedTo3rdParty = 1,
    ErrorSending = 2,
    Sent = 3,
    SentButErrorFromServer = 4,
    Error = 5
};
ENGINE_ENUM(DebugAnalyticsStateEnum, ForwardedTo3rdParty, ErrorSending, Sent,
            SentButErrorFromServer, Error)

}  // namespace Zantry::Moxel::Internal::Analytics
