/*
 * Reads the configuration document from the application's resources and, if present, the meta
 * record beside it, from which it tells the document's server and age. Nothing is cached, so each
 * read goes back to the resources.
 */
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPrebuiltData.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

std::optional<PrebuiltConfigMeta> ReadMeta() {
    auto text = ::Engine::Resources::LoadText(ZantryOrvelPrebuiltData::MetaResourcePath);
    if (!text || text->empty()) return std::nullopt;
    return ::Engine::JsonUtility::FromJson<PrebuiltConfigMeta>(*text);
}

}  // namespace

std::optional<ZantryOrvelPrebuiltData> ZantryOrvelPrebuiltData::GetAsAsset() {
    auto json = ::Engine::Resources::LoadText(ConfigResourcePath);
    if (!json || json->empty()) return std::nullopt;
    std::optional<std::string> fetchedAt;
    std::optional<std::string> server;
    // The meta record is optional: without it the document is still returned, IsFromProduction
    // gives false and AgeDays gives -1.
    if (auto meta = ReadMeta()) {
        fetchedAt = meta->FetchedAtUtc;
        server = meta->Server;
    }
    return ZantryOrvelPrebuiltData(std::move(*json), std::move(fetchedAt), std::move(server));
}

// An absent or unparsable server name counts as not production.
bool ZantryOrvelPrebuiltData::IsFromProduction() const {
    if (!server_) return false;
    auto type = ::Engine::EnumParse<ZantryOrvelServerType>(*server_);
    return type && *type == ZantryOrvelServerType::tech;
}

int ZantryOrvelPrebuiltData::ComputeAgeDays(const std::optional<std::string>& fetchedAtUtc) {
    if (!fetchedAtUtc || fetchedAtUtc->empty()) return -1;
    auto when =
        ::Engine::DateTime::TryParse(*fetchedAtUtc, ::Engine::CultureInfo::InvariantCulture(),
                                     ::Engine::DateTimeStyles::RoundtripKind);
    if (!when) return -1;
    // Both sides of the subtraction must be UTC, or the local offset would shift the age.
    const ::Engine::DateTime utc =
        when->Kind() == ::Engine::DateTimeKind::Utc ? *when : when->ToUniversalTime();
    const double days = (::Engine::DateTime::UtcNow() - utc).TotalDays();
    // Truncation goes toward zero: 47 hours is about 1.96 days and gives 1, and a time 12 hours
    // ahead gives 0.
    return static_cast<int>(std::trunc(days));
}

int ZantryOrvelPrebuiltData::GetMetaAgeDays() {
    auto meta = ReadMeta();
    if (!meta || meta->FetchedAtUtc.empty()) return -1;
    return ComputeAgeDays(meta->FetchedAtUtc);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
