/*
 * Compares the A/B tests a player was in with those of a new configuration and sends telemetry for
 * each one gained or left. The tracker keeps the old ids from its construction, so it has to be
 * built before the new configuration goes live; built later, it would find both sides equal and
 * send nothing. Ids are paired by position into records, the two record lists are subtracted from
 * each other both ways, and only complete records are sent. A separate cleaner deletes a few
 * stored metrics.
 */
#include "sdk/startup/remoteconfig/integration/ZantryOrvelAbTestsTracker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/startup/remoteconfig/document/ZantryConfig.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Records = ZantryOrvelAbTestsTracker::Records;

bool Contains(const Records& records, const ZantryOrvelAbTestAnalyticsInfo& info) {
    return std::find(records.begin(), records.end(), info) != records.end();
}

// The records of `from` that `other` lacks, in order, each once.
Records Missing(const Records& from, const Records& other) {
    // With A and B before and B and C after, Missing(after, before) gives C, the assignment, and
    // Missing(before, after) gives A, the exit.
    Records out;
    for (const auto& record : from)
        if (!Contains(other, record) && !Contains(out, record)) out.push_back(record);
    return out;
}

// A record lacking any of its three ids is not sent. A configuration without a version gets "" for
// it, so none of its records pass.
bool Complete(const ZantryOrvelAbTestAnalyticsInfo& info) {
    return !info.AbTestUuid.empty() && !info.AbTestCohortUuid.empty() &&
           !info.AbTestVersionUuid.empty();
}

}  // namespace

// Copies the live lists at this moment, and an absent version becomes an empty string.
ZantryOrvelAbTestsTracker::ZantryOrvelAbTestsTracker()
    : ZantryOrvelAbTestsTracker(ZantryOrvelManager::GetAbTestUuidsAsList(),
                                ZantryOrvelManager::GetAbTestCohortUuidsAsList(),
                                ZantryOrvelManager::GetAbTestVersionUuid().value_or("")) {}

ZantryOrvelAbTestsTracker::ZantryOrvelAbTestsTracker(std::vector<std::string> abTests,
                                                     std::vector<std::string> cohorts,
                                                     std::string version)
    : abTests_(std::move(abTests)), cohorts_(std::move(cohorts)), version_(std::move(version)) {}

void ZantryOrvelAbTestsTracker::TrackAbTestModifications(const ZantryConfig& config) const {
    TrackAbTestModifications(config.AbTestIdsToList(), config.CohortIdsToList(),
                             config.VersionNumber().value_or(""));
}

void ZantryOrvelAbTestsTracker::TrackAbTestModifications(const std::vector<std::string>& abTests,
                                                         const std::vector<std::string>& cohorts,
                                                         const std::string& version) const {
    // Compares the lists in order, so the same ids in another order go on to the full comparison.
    // The version is not looked at here, so a change of version alone sends nothing.
    if (abTests == abTests_ && cohorts == cohorts_) return;
    ZantryOrvelLogger::Main().InfoTag(LogTag, "Tracking A/B Tests modifications");
    // Done before the telemetry lookup, so a mismatch in the ids is logged even when there is no
    // telemetry to send to.
    const auto [assignments, exits] =
        GetAssignmentsAndExits(abTests_, cohorts_, abTests, cohorts, version_, version);
    const auto telemetry = ZantryOrvelHost::Telemetry();
    if (!telemetry) return;
    for (const auto& record : assignments)
        if (Complete(record)) telemetry->TrackAbTestAssignment(record);
    for (const auto& record : exits)
        if (Complete(record)) telemetry->TrackAbTestExit(record);
}

std::pair<Records, Records> ZantryOrvelAbTestsTracker::GetAssignmentsAndExits(
    const std::vector<std::string>& oldAbTests, const std::vector<std::string>& oldCohorts,
    const std::vector<std::string>& abTests, const std::vector<std::string>& cohorts,
    const std::string& oldVersion, const std::string& version) {
    // If either side has unequal lists, building its records throws. That becomes a warning with
    // the four counts and two empty lists, so nothing is sent and the caller does not see the
    // exception.
    try {
        const Records before = GetAbTestsAnalyticsInfo(oldAbTests, oldCohorts, oldVersion);
        const Records after = GetAbTestsAnalyticsInfo(abTests, cohorts, version);
        return {Missing(after, before), Missing(before, after)};
    } catch (const std::exception&) {
        ZantryOrvelLogger::Main().WarnTag(
            LogTag, Core::Diagnostics::CompositeFormat::Format(
                        "AB tests are misconfigured: get {0} saved AB test UUIDs, {1} saved "
                        "cohort UUIDs and get {2} AB test UUIDs, {3} cohort UUIDs",
                        {std::to_string(oldAbTests.size()), std::to_string(oldCohorts.size()),
                         std::to_string(abTests.size()), std::to_string(cohorts.size())}));
        return {};
    }
}

Records ZantryOrvelAbTestsTracker::GetAbTestsAnalyticsInfo(const std::vector<std::string>& abTests,
                                                           const std::vector<std::string>& cohorts,
                                                           const std::string& version) {
    // Each test belongs to the cohort at the same index, so two tests with one cohort cannot be
    // paired. Throwing here also keeps the loop from reading past the shorter list.
    if (abTests.size() != cohorts.size())
        throw std::invalid_argument(Core::Diagnostics::CompositeFormat::Format(
            "AB tests are misconfigured: get {0} AB test UUIDs, {1} cohort UUIDs",
            {std::to_string(abTests.size()), std::to_string(cohorts.size())}));
    Records records;
    for (size_t i = 0; i < abTests.size(); ++i)
        records.emplace_back(abTests[i], cohorts[i], version);
    return records;
}

void ZantryOrvelMetricsCleaner::Clean() {
    ::Engine::PlayerPrefs::DeleteKey("ZANTRY_ANALYTICS_PLAYTIME");
    // These two entries live in the Blackboard, while the playtime value above is a PlayerPrefs
    // key, so both stores have to be cleared.
    Common::Blackboard::Remove("WatchedRewardedVideosData");
    Common::Blackboard::Remove("WatchedRVSessions");
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
