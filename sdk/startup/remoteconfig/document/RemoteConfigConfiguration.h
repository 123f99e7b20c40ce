#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::RemoteConfig {

enum class MidSessionRefreshMode { Enabled = 0, NoOp = 1 };
ENGINE_ENUM(MidSessionRefreshMode, Enabled, NoOp)

// The client's own behaviour, read from the configuration like any other record.
struct RemoteConfigConfiguration {
    static constexpr const char* kLocalTimeoutKey = "localTimeout";

    int initTimeoutInMillisecondsWithCache = 3000;
    MidSessionRefreshMode midSessionRefreshMode = MidSessionRefreshMode::Enabled;
    int midSessionRefreshCooldownSeconds = 60;

    // The debugger's override under "localTimeout" in the engine's store when it is 0 or
    // more, else the record's value.
    int InitTimeoutInMillisecondsWithCache() const;
};
ENGINE_RECORD(RemoteConfigConfiguration, initTimeoutInMillisecondsWithCache, midSessionRefreshMode,
              midSessionRefreshCooldownSeconds)

}  // namespace Zantry::Moxel::Internal::RemoteConfig
