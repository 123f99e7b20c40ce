#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Zantry::Moxel::Internal::Analytics {

// One A/B-test assignment or exit. An empty id stands for a missing one; two records are
// the same test assignment when test and cohort match, whatever the version.
struct ZantryOrvelAbTestAnalyticsInfo {
    std::string AbTestUuid;
    std::string AbTestCohortUuid;
    std::string AbTestVersionUuid;

    ZantryOrvelAbTestAnalyticsInfo() = default;
    ZantryOrvelAbTestAnalyticsInfo(std::string abTestUuid, std::string abTestCohortUuid,
                                   std::string abTestVersionUuid = "")
        : AbTestUuid(std::move(abTestUuid)),
          AbTestCohortUuid(std::move(abTestCohortUuid)),
          AbTestVersionUuid(std::move(abTestVersionUuid)) {}

    bool operator==(const ZantryOrvelAbTestAnalyticsInfo& other) const {
        return AbTestUuid == other.AbTestUuid && AbTestCohortUuid == other.AbTestCohortUuid;
    }
    size_t Hash() const { return std::hash<std::string>{}(AbTestUuid + "_" + AbTestCohortUuid); }
    // The three ids joined with " - ".
    std::string ToString() const {
        return AbTestUuid + " - " + AbTestCohortUuid + " - " + AbTestVersionUuid;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics

template <>
struct std::hash<Zantry::Moxel::Internal::Analytics::ZantryOrvelAbTestAnalyticsInfo> {
    size_t operator()(
        const Zantry::Moxel::Internal::Analytics::ZantryOrvelAbTestAnalyticsInfo& info) const {
        return info.Hash();
    }
};
