#pragma once

#include <optional>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The meta record the build step stores beside the build-time configuration.
struct PrebuiltConfigMeta {
    std::string FetchedAtUtc;  // round-trip date-time
    std::string Server;        // a ZantryOrvelServerType member name (or its number)
};
ENGINE_RECORD(PrebuiltConfigMeta, FetchedAtUtc, Server)

// The configuration document the build step stored in the application's resources, read
// when nothing is cached. One immutable instance per read.
class ZantryOrvelPrebuiltData {
public:
    static constexpr const char* ConfigResourcePath = "ZantryOrvel/config";
    static constexpr const char* MetaResourcePath = "ZantryOrvel/config_meta";

    // None when the document resource is missing or empty.
    static std::optional<ZantryOrvelPrebuiltData> GetAsAsset();

    const std::string& Json() const { return json_; }
    const std::optional<std::string>& FetchedAtUtc() const { return fetchedAtUtc_; }
    const std::optional<std::string>& Server() const { return server_; }

    bool IsFromProduction() const;
    int AgeDays() const { return ComputeAgeDays(fetchedAtUtc_); }

    // Whole days from the date-time to now (UTC), truncated; -1 for none or a text that is
    // no round-trip date-time.
    static int ComputeAgeDays(const std::optional<std::string>& fetchedAtUtc);
    // The age from the meta resource alone; -1 when it is missing, empty, unreadable or has
    // no "FetchedAtUtc".
    static int GetMetaAgeDays();

private:
    ZantryOrvelPrebuiltData(std::string json, std::optional<std::string> fetchedAtUtc,
                            std::optional<std::string> server)
        : json_(std::move(json)),
          fetchedAtUtc_(std::move(fetchedAtUtc)),
          server_(std::move(server)) {}

    std::string json_;
    std::optional<std::string> fetchedAtUtc_;
    std::optional<std::string> server_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
