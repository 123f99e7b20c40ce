// The request addresses of ZantryOrvelConfigurationManager.
#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelQueryEscaper.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// Each id is escaped by itself and the commas are added afterwards, so the separators never pass
// through the escaper. An empty list gives an empty string.
std::string JoinEscaped(const std::vector<std::string>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ",";
        out += ZantryOrvelQueryEscaper::Escape(ids[i]);
    }
    return out;
}

// Works for any saved item type with an Id member. Order and count are kept, which matters because
// CreateSimulationURL compares the number of tests with the number of cohorts.
template <class T>
std::vector<std::string> IdsOf(const std::vector<T>& items) {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(item.Id);
    return ids;
}

}  // namespace

std::string ZantryOrvelConfigurationManager::BaseAddress(ZantryOrvelServerType server) const {
    // Callers append paths that begin with a slash, so trailing ones are removed here, even
    // several in a row. The empty check must come first, since back() on an empty string is
    // undefined.
    std::string address = addresses_.For(server);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

void ZantryOrvelConfigurationManager::SetParameterCapture(ParameterCapture capture) {
    std::lock_guard lock(mutex_);
    parameterCapture_ = std::move(capture);
}

std::string ZantryOrvelConfigurationManager::GetBaseConfigURL(bool forNextSession) const {
    // The running session keeps its stored address; the next session's is built afresh from the
    // saved server, so a changed server choice shows only there.
    if (!forNextSession) return baseConfigUrl_;
    return BaseAddress(ZantryOrvelPersistentData::SavedServer()) + "/api/settings";
}

std::string ZantryOrvelConfigurationManager::GetConfigurationURL(bool forNextSession) {
    // The callback is copied under the lock and called after its release, because
    // GetConfigurationUrl takes mutex_ itself and the callback is outside code that should not run
    // while it is held.
    ParameterCapture capture;
    {
        std::lock_guard lock(mutex_);
        capture = parameterCapture_;
    }
    std::optional<ZantryOrvelParamSnapshot> snapshot;
    return GetConfigurationUrl(capture, snapshot, forNextSession);
}

// Picks one of three addresses in fixed order: simulation, then sandbox, then the default request.
// Only the default branch fills the snapshot, so an empty one tells the caller that no parameters
// were captured for this address.
std::string ZantryOrvelConfigurationManager::GetConfigurationUrl(
    const ParameterCapture& captureParameters, std::optional<ZantryOrvelParamSnapshot>& snapshot,
    bool forNextSession) {
    // Clears what an earlier call may have left, since two of the branches below never write it.
    snapshot.reset();
    std::string url;
    const std::string appId = ZantryOrvelPersistentData::SavedAppId().value_or("");
    if (ShouldUseSimulationURL()) {
        url = CreateSimulationURL(appId, Platform, ::Engine::Application::version(),
                                  ZantryOrvelPersistentData::SavedStatus(),
                                  IdsOf(ZantryOrvelPersistentData::SavedSegments()),
                                  IdsOf(ZantryOrvelPersistentData::SavedABTests()),
                                  IdsOf(ZantryOrvelPersistentData::SavedCohorts()), forNextSession);
    } else if (auto sandbox = ZantryOrvelPersistentData::SavedSandbox()) {
        url = CreateSandboxURL(appId, sandbox->Id, forNextSession);
    } else {
        // Without a callback the request still goes out, carrying just the three entries that
        // CreateDefaultConfigurationURL adds.
        ZantryOrvelParameters parameters =
            captureParameters ? captureParameters() : ZantryOrvelParameters{};
        // Taken from the same captured values that go into the address, and before bundle_id,
        // app_version and platform join them.
        snapshot = ZantryOrvelParamSnapshot{parameters};
        url = CreateDefaultConfigurationURL(&parameters, ::Engine::Application::identifier(),
                                            Platform, ::Engine::Application::version(),
                                            forNextSession);
    }
    // Locked only to store the result. If building the address throws, this is not reached and the
    // previous address stays recorded.
    std::lock_guard lock(mutex_);
    lastConfigurationUrl_ = url;
    return url;
}

std::string ZantryOrvelConfigurationManager::CreateDefaultConfigurationURL(
    const ZantryOrvelParameters* parameters, const std::string& bundleId,
    const std::string& platform, const std::string& version, bool forNextSession) const {
    // A list instead of a map, so the query keeps the order in which the names first came.
    ZantryOrvelParameters entries;
    // A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    auto set = [&entries](const std::string& name, const std::string& value) {
        for (auto& entry : entries)
            if (entry.first == name) {
                entry.second = value;
                return;
            }
        entries.emplace_back(name, value);
    };
    // A null pointer is allowed and means no extra parameters.
    if (parameters)
        for (const auto& [name, value] : *parameters) set(name, value);
    // Unlike repeats among the parameters, a clash with one of these three names is an error: a
    // parameter called platform makes the call throw instead of overriding the value or sending it
    // twice.
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"bundle_id", bundleId},
                                      {"app_version", version},
                                      {"platform", platform}}) {
        const bool taken = std::any_of(entries.begin(), entries.end(),
                                       [&](const auto& entry) { return entry.first == name; });
        if (taken)
            throw ::Engine::ArgumentException(
                "An item with the same key has already been added. Key: " + name);
        entries.emplace_back(name, value);
    }
    // The question mark can be added without a check, because the three fixed entries guarantee
    // that the list is not empty.
    std::string url = GetBaseConfigURL(forNextSession) + "?";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) url += "&";
        url += ZantryOrvelQueryEscaper::Escape(entries[i].first) + "=" +
               ZantryOrvelQueryEscaper::Escape(entries[i].second);
    }
    return url;
}

// The debugger's values are escaped like every other query value, so an id cannot change
// the address's shape.
std::string ZantryOrvelConfigurationManager::CreateSimulationURL(
    const std::string& appId, const std::string& platform, const std::string& version,
    Status versionStatus, const std::vector<std::string>& segmentIds,
    const std::optional<std::vector<std::string>>& abtestIds,
    const std::optional<std::vector<std::string>>& cohortIds, bool forNextSession) const {
    using E = ZantryOrvelQueryEscaper;
    // The status travels by its enumeration name, not its number.
    std::string url = GetBaseConfigURL(forNextSession) + "/simulations?appId=" + E::Escape(appId) +
                      "&platform=" + E::Escape(platform) + "&appVersion=" + E::Escape(version) +
                      "&versionId=" + E::Escape(::Engine::EnumToString(versionStatus));
    if (!segmentIds.empty()) url += "&segments=" + JoinEscaped(segmentIds);
    // Tests and cohorts are sent together or not at all. Two tests with one cohort add neither
    // parameter, since the lists could not be matched up. GetConfigurationUrl passes both as set
    // values, so there the sizes alone decide.
    if (abtestIds && cohortIds && !abtestIds->empty() && abtestIds->size() == cohortIds->size())
        url += "&abTestId=" + JoinEscaped(*abtestIds) + "&cohortId=" + JoinEscaped(*cohortIds);
    return url;
}

std::string ZantryOrvelConfigurationManager::CreateSandboxURL(const std::string& appId,
                                                              const std::string& sandBoxId,
                                                              bool forNextSession) const {
    using E = ZantryOrvelQueryEscaper;
    return GetBaseConfigURL(forNextSession) + "/sandboxes?appId=" + E::Escape(appId) +
           "&sandboxId=" + E::Escape(sandBoxId);
}

// A saved cohort or segment wins even over a saved sandbox. The wip status alone counts only
// without a sandbox: wip plus a sandbox gives false, and GetConfigurationUrl then takes its
// sandbox branch. Saved tests without cohorts do not trigger a simulation.
bool ZantryOrvelConfigurationManager::ShouldUseSimulationURL() {
    if (!ZantryOrvelPersistentData::SavedCohorts().empty()) return true;
    if (!ZantryOrvelPersistentData::SavedSegments().empty()) return true;
    return ZantryOrvelPersistentData::SavedStatus() == Status::wip &&
           !ZantryOrvelPersistentData::SavedSandbox().has_value();
}

std::string ZantryOrvelConfigurationManager::LastConfigurationUrl() const {
    // The returned copy is made while the lock is still held, so a concurrent GetConfigurationUrl
    // cannot change the text halfway.
    std::lock_guard lock(mutex_);
    return lastConfigurationUrl_;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
