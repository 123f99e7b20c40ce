#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

class ZantryConfig;

// Reports the A/B tests a fresh configuration puts the player in and takes the player out
// of, against the assignment the player started with (captured at creation).
class ZantryOrvelAbTestsTracker {
public:
    static constexpr const char* LogTag = "ZantryOrvelAbTestsTracker";
    using Records = std::vector<ZantryOrvelAbTestAnalyticsInfo>;

    // Captures the live configuration's ids and version.
    ZantryOrvelAbTestsTracker();
    ZantryOrvelAbTestsTracker(std::vector<std::string> abTests, std::vector<std::string> cohorts,
                              std::string version);

    void TrackAbTestModifications(const ZantryConfig& config) const;
    void TrackAbTestModifications(const std::vector<std::string>& abTests,
                                  const std::vector<std::string>& cohorts,
                                  const std::string& version) const;

    // (assignments, exits); both empty, with a warning, when either side is misconfigured.
    static std::pair<Records, Records> GetAssignmentsAndExits(
        const std::vector<std::string>& oldAbTests, const std::vector<std::string>& oldCohorts,
        const std::vector<std::string>& abTests, const std::vector<std::string>& cohorts,
        const std::string& oldVersion, const std::string& version);
    // Throws when the two lists differ in length.
    static Records GetAbTestsAnalyticsInfo(const std::vector<std::string>& abTests,
                                           const std::vector<std::string>& cohorts,
                                           const std::string& version);

private:
    std::vector<std::string> abTests_;
    std::vector<std::string> cohorts_;
    std::string version_;
};

// Removes stored metrics of earlier versions the SDK no longer keeps. Load time.
struct ZantryOrvelMetricsCleaner {
    static void Clean();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
