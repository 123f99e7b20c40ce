#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The A/B record of a configuration document (key "Zantry_Config"). Its members carry the
// document's short names; each comma-separated list is split at "," with no trimming and
// empty parts kept, and a missing text gives a list of one empty text.
class ZantryConfig {
public:
    ZantryConfig() = default;
    ZantryConfig(std::optional<std::string> cid, std::optional<std::string> cli,
                 std::optional<std::string> abi, std::optional<std::string> coi,
                 std::optional<std::string> con, std::optional<std::string> vid,
                 std::optional<std::string> tid);

    std::optional<std::string> cid;
    std::optional<std::string> cli;
    std::optional<std::string> abi;
    std::optional<std::string> coi;
    std::optional<std::string> con;
    std::optional<std::string> vid;
    std::optional<std::string> tid;

    const std::optional<std::string>& ConfigurationId() const { return cid; }
    const std::optional<std::string>& SegmentIds() const { return cli; }
    const std::optional<std::string>& AbTestIds() const { return abi; }
    const std::optional<std::string>& CohortIds() const { return coi; }
    const std::optional<std::string>& CohortNames() const { return con; }
    const std::optional<std::string>& VersionNumber() const { return vid; }
    const std::optional<std::string>& TreatmentIds() const { return tid; }

    std::vector<std::string> SegmentIdsToList() const { return Split(cli); }
    std::vector<std::string> AbTestIdsToList() const { return Split(abi); }
    std::vector<std::string> CohortIdsToList() const { return Split(coi); }
    std::vector<std::string> CohortNamesToList() const { return Split(con); }
    std::vector<std::string> TreatmentIdsToList() const { return Split(tid); }

    std::string MainAbTestId() const { return AbTestIdsToList().front(); }
    std::string MainCohortId() const { return CohortIdsToList().front(); }
    std::string MainCohortName() const { return CohortNamesToList().front(); }
    // The A/B tests and the cohorts pair up one to one.
    bool IsValid() const { return AbTestIdsToList().size() == CohortIdsToList().size(); }

    static std::vector<std::string> Split(const std::optional<std::string>& text);
};
ENGINE_RECORD(ZantryConfig, cid, cli, abi, coi, con, vid, tid)

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
