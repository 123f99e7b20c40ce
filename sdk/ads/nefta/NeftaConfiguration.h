#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Ads::Internal {

// Remote record: MAX with Nefta bid floors instead of plain MAX, with the Nefta app id and
// the second (Nefta) ad units per platform. Everything off or empty by default.
struct NeftaConfiguration {
    bool enabled = false;
    std::string iosAppId;
    std::string androidAppId;
    std::string iosFSAdUnitId;
    std::string androidFSAdUnitId;
    std::string iosRVAdUnitId;
    std::string androidRVAdUnitId;

    // The running platform's values.
    const std::string& GetAppId() const;
    const std::string& GetFSAdUnitId() const;
    const std::string& GetRVAdUnitId() const;

    // With the engine's type registry, so remote configuration can build the record.
    static void RegisterType();
};

ENGINE_RECORD(NeftaConfiguration, enabled, iosAppId, androidAppId, iosFSAdUnitId, androidFSAdUnitId,
              iosRVAdUnitId, androidRVAdUnitId)

}  // namespace Zantry::Moxel::Ads::Internal
