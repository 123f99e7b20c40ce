#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

// The consent platform's identifiers: a record of the settings asset and also a
// remote-configuration record, "Zantry.Moxel.Privacy.Sourcepoint.SourcepointConfiguration".
struct SourcepointConfiguration {
    int32_t accountId = 0;
    int32_t propertyId = 0;
    int32_t privacyManagerId = 0;
    std::string propertyName;
    int64_t messageTimeoutInSeconds = 30;

    // The record read from its JSON object; none when the text is not one.
    static std::optional<SourcepointConfiguration> FromJson(std::string_view json);
    // Registers the record type under its full name, for reads by type.
    static void RegisterType();

    bool operator==(const SourcepointConfiguration&) const = default;
};
ENGINE_RECORD(SourcepointConfiguration, accountId, propertyId, privacyManagerId, propertyName,
              messageTimeoutInSeconds)

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
