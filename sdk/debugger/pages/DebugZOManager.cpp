#include "sdk/debugger/pages/DebugZOManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using namespace Admin;

template <class R>
std::string Names(const std::vector<R>& records) {
    std::string text = "[";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i) text += ",";
        text += records[i].Name;
    }
    return text + "]";
}

template <class R>
std::vector<std::string> SortedIds(const std::vector<R>& records) {
    std::vector<std::string> ids;
    for (const auto& r : records) ids.push_back(r.Id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

template <class R>
bool Contains(const std::vector<R>& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(), [&](const R& r) { return r.Id == id; });
}

struct State {
    DebugZOConfiguration current;
    std::shared_ptr<DebugZOConfiguration> draft;
    std::map<int, DebugZOManager::ChangeHandler> handlers;
    int nextHandlerId = 1;
    int persistingHandler = 0;
    bool loaded = false;
    std::optional<ZoVersion> version;
    std::vector<ZoAbTest> abTests;
    std::vector<ZoSegment> segments;
    std::vector<ZoSandbox> sandboxes;
    // Bumped by a reset so a load that outlives it changes nothing.
    int generation = 0;
};

State& S() {
    static auto* state = new State();
    return *state;
}

auto& Log() { return Core::ZantryMoxelLogger::Debugger(); }

void Raise() {
    auto draft = S().draft;
    auto handlers = S().handlers;
    for (auto& [id, handler] : handlers) handler(draft);
}

DebugZOConfiguration& RequireDraft(const char* message) {
    if (!S().draft) throw std::logic_error(message);
    return *S().draft;
}

DebugZOConfiguration Copy(const DebugZOConfiguration& c) { return c; }

DebugZOConfiguration FromStorage() {
    DebugZOConfiguration c;
    if (auto sandbox = ZantryOrvelPersistentData::SavedSandbox()) c.SelectedSandbox = ZoSandbox{sandbox->Id, ""};
    for (const auto& s : ZantryOrvelPersistentData::SavedSegments()) c.SelectedSegments.push_back({s.Id, ""});
    for (const auto& t : ZantryOrvelPersistentData::SavedABTests()) c.SelectedAbTests.push_back({t.Id, "", 0, {}});
    for (const auto& k : ZantryOrvelPersistentData::SavedCohorts()) c.SelectedCohorts.push_back({k.Id, ""});
    return c;
}

}  // namespace

bool DebugZOConfiguration::IsDefaultConfiguration() const {
    return !SelectedSandbox && SelectedCohorts.empty() && SelectedAbTests.empty() &&
           SelectedSegments.empty() && ZantryOrvelPersistentData::SavedStatus() == Status::live;
}

bool DebugZOConfiguration::IsSandbox() const { return SelectedSandbox && HasNoneSelected(); }

bool DebugZOConfiguration::IsSimulation() const {
    if (SelectedSandbox) return false;
    return (!SelectedCohorts.empty() && SelectedCohorts.size() == SelectedAbTests.size()) ||
           !SelectedSegments.empty() || ZantryOrvelPersistentData::SavedStatus() == Status::wip;
}

bool DebugZOConfiguration::IsValid() const {
    return IsDefaultConfiguration() || IsSandbox() || IsSimulation();
}

bool DebugZOConfiguration::HasNoneSelected() const {
    return SelectedSegments.empty() && SelectedAbTests.empty() && SelectedCohorts.empty();
}

std::string DebugZOConfiguration::SelectedAbTestsToString() const { return Names(SelectedAbTests); }
std::string DebugZOConfiguration::SelectedCohortsToString() const { return Names(SelectedCohorts); }
std::string DebugZOConfiguration::SelectedSegmentsToString() const {
    return Names(SelectedSegments);
}

std::string DebugZOConfiguration::SelectedAbTestsAndCohortsToString() const {
    std::string text;
    for (size_t i = 0; i < SelectedAbTests.size(); ++i) {
        text += "\n" + SelectedAbTests[i].Name + " - " +
                (i < SelectedCohorts.size() ? SelectedCohorts[i].Name : "");
    }
    return text;
}

bool DebugZOConfiguration::operator==(const DebugZOConfiguration& other) const {
    const std::string a = SelectedSandbox ? SelectedSandbox->Id : "";
    const std::string b = other.SelectedSandbox ? other.SelectedSandbox->Id : "";
    return SelectedSandbox.has_value() == other.SelectedSandbox.has_value() && a == b &&
           SortedIds(SelectedSegments) == SortedIds(other.SelectedSegments) &&
           SortedIds(SelectedAbTests) == SortedIds(other.SelectedAbTests) &&
           SortedIds(SelectedCohorts) == SortedIds(other.SelectedCohorts);
}

const DebugZOConfiguration& DebugZOManager::CurrentDebugConfiguration() { return S().current; }
std::shared_ptr<DebugZOConfiguration> DebugZOManager::DraftDebugConfiguration() {
    return S().draft;
}

const std::vector<ZoAbTestState>& DebugZOManager::DebuggerAbTestStates() {
    static const std::vector<ZoAbTestState> states = {
        ZoAbTestState::draft, ZoAbTestState::pending, ZoAbTestState::published,
        ZoAbTestState::terminating};
    return states;
}

int DebugZOManager::AddOnDebugConfigurationChange(ChangeHandler handler) {
    const int id = S().nextHandlerId++;
    S().handlers[id] = std::move(handler);
    return id;
}

void DebugZOManager::RemoveOnDebugConfigurationChange(int id) { S().handlers.erase(id); }

void DebugZOManager::Initialize() {
    S().current = FromStorage();
    if (S().persistingHandler) RemoveOnDebugConfigurationChange(S().persistingHandler);
    S().persistingHandler = AddOnDebugConfigurationChange(
        [](const std::shared_ptr<DebugZOConfiguration>& draft) {
            Store(draft ? *draft : S().current);
        });
}

bool DebugZOManager::IsDraftDebugConfiguration() {
    return S().draft && !(*S().draft == S().current);
}

void DebugZOManager::NewDebugDraftConfiguration() {
    S().draft = std::make_shared<DebugZOConfiguration>(Copy(S().current));
    Raise();
}

void DebugZOManager::ResetDebugDraftConfiguration() {
    S().draft = std::make_shared<DebugZOConfiguration>();
    Raise();
}

void DebugZOManager::SelectDebugSandbox(const ZoSandbox& sandbox) {
    RequireDraft(NO_DRAFT_SANDBOX);
    auto next = std::make_shared<DebugZOConfiguration>();
    next->SelectedSandbox = sandbox;
    S().draft = next;
    Raise();
}

void DebugZOManager::ClearSandboxes() {
    if (S().draft) S().draft->SelectedSandbox.reset();
    Raise();
}

void DebugZOManager::AddCohort(const ZoAbTest& abTest, const ZoCohort& cohort) {
    auto& draft = RequireDraft(NO_DRAFT_COHORT);
    if (Contains(draft.SelectedCohorts, cohort.Id)) return;
    draft.SelectedSandbox.reset();
    draft.SelectedAbTests.push_back(abTest);
    draft.SelectedCohorts.push_back(cohort);
    Raise();
}

bool DebugZOManager::RemoveCohort(const ZoAbTest& abTest, const ZoCohort& cohort) {
    auto& draft = RequireDraft(NO_DRAFT_COHORT);
    auto& cohorts = draft.SelectedCohorts;
    auto it = std::find_if(cohorts.begin(), cohorts.end(),
                           [&](const ZoCohort& c) { return c.Id == cohort.Id; });
    if (it == cohorts.end()) return false;
    draft.SelectedSandbox.reset();
    // The test at the cohort's position is the one it was chosen for.
    const auto index = static_cast<size_t>(it - cohorts.begin());
    cohorts.erase(it);
    if (index < draft.SelectedAbTests.size())
        draft.SelectedAbTests.erase(draft.SelectedAbTests.begin() + static_cast<long>(index));
    Raise();
    return true;
}

void DebugZOManager::AddDebugSegment(const ZoSegment& segment) {
    auto& draft = RequireDraft(NO_DRAFT_SEGMENT);
    if (Contains(draft.SelectedSegments, segment.Id)) return;
    draft.SelectedSandbox.reset();
    draft.SelectedSegments.push_back(segment);
    Raise();
}

bool DebugZOManager::RemoveDebugSegment(const ZoSegment& segment) {
    auto& draft = RequireDraft(NO_DRAFT_SEGMENT);
    auto& segments = draft.SelectedSegments;
    auto it = std::find_if(segments.begin(), segments.end(),
                           [&](const ZoSegment& s) { return s.Id == segment.Id; });
    if (it == segments.end()) return false;
    draft.SelectedSandbox.reset();
    segments.erase(it);
    Raise();
    return true;
}

bool DebugZOManager::IsLoaded() { return S().loaded; }

const std::vector<ZoAbTest>& DebugZOManager::GetDebugAbTests() {
    if (!S().loaded) throw std::logic_error(NOT_LOADED);
    return S().abTests;
}
const std::vector<ZoSegment>& DebugZOManager::GetDebugSegments() {
    if (!S().loaded) throw std::logic_error(NOT_LOADED);
    return S().segments;
}
const std::vector<ZoSandbox>& DebugZOManager::GetDebugSandboxes() {
    if (!S().loaded) throw std::logic_error(NOT_LOADED);
    return S().sandboxes;
}

void DebugZOManager::Store(const DebugZOConfiguration& c) {
    auto toSegments = [&] {
        std::vector<Segment> out;
        for (const auto& s : c.SelectedSegments) out.push_back({s.Id});
        return out;
    };
    if (c.IsDefaultConfiguration()) {
        ZantryOrvelPersistentData::Clear(ZantryOrvelDataType::Segment | ZantryOrvelDataType::Cohort |
                                         ZantryOrvelDataType::Sandbox);
        Log().InfoTag(TAG, "Clear ZO debug configuration");
    } else if (c.IsSandbox()) {
        ZantryOrvelPersistentData::Clear(ZantryOrvelDataType::Segment | ZantryOrvelDataType::Cohort);
        ZantryOrvelPersistentData::Save(std::optional<Sandbox>(Sandbox{c.SelectedSandbox->Id}));
        Log().InfoTag(TAG, "Saved ZO debug configuration - Sandbox '" + c.SelectedSandbox->Name + "'");
    } else if (c.IsSimulation()) {
        // A sandbox stored earlier would otherwise still win at the next start.
        ZantryOrvelPersistentData::Clear(ZantryOrvelDataType::Sandbox);
        if (c.SelectedCohorts.empty()) {
            ZantryOrvelPersistentData::Clear(ZantryOrvelDataType::Cohort);
        } else {
            std::vector<ABTest> tests;
            std::vector<Cohort> cohorts;
            for (const auto& t : c.SelectedAbTests) tests.push_back({t.Id});
            for (const auto& k : c.SelectedCohorts) cohorts.push_back({k.Id});
            ZantryOrvelPersistentData::Save(tests, cohorts);
        }
        if (c.SelectedSegments.empty()) {
            ZantryOrvelPersistentData::Clear(ZantryOrvelDataType::Segment);
        } else {
            ZantryOrvelPersistentData::Save(toSegments());
        }
        std::string text =
            "Saved ZO debug configuration - Version '" + ZantryOrvelPersistentData::SavedStatusName() + "'";
        if (!c.SelectedCohorts.empty()) text += " - Cohorts '" + c.SelectedCohortsToString() + "'";
        if (!c.SelectedSegments.empty()) text += " - Segments '" + c.SelectedSegmentsToString() + "'";
        Log().InfoTag(TAG, text);
    }
}

void DebugZOManager::LoadDebugConfigurations(std::function<void()> onSuccess,
                                             std::function<void(const std::string&)> onError) {
    const int generation = S().generation;
    auto fail = [onError, generation](const std::string& message) {
        if (generation != S().generation) return;
        Log().ErrorTag(TAG, "LoadDebugConfigurations API error");
        if (onError) onError(message);
    };
    const auto platform = ::Engine::Application::platform();
    if (platform != ::Engine::RuntimePlatform::Android &&
        platform != ::Engine::RuntimePlatform::IPhonePlayer) {
        fail(NOT_MOBILE);
        return;
    }
    auto client = std::make_shared<ZantryOrvelClient>(ZantryOrvelClient::ForSavedServer());
    const std::string bundleId = ::Engine::Application::identifier();
    const Status status = ZantryOrvelPersistentData::SavedStatus();
    const std::string statusName = ZantryOrvelPersistentData::SavedStatusName();
    Log().InfoTag(TAG, "LoadDebugConfigurations API call for " + bundleId + " (" + statusName + ")");
    auto onAdminError = [fail](const ZantryOrvelAdminException& e) { fail(e.what()); };
    auto stale = [generation] { return generation != S().generation; };

    client->GetVersion(
        bundleId, status,
        [=](std::optional<ZoVersion> version) {
            if (stale()) return;
            if (!version) {
                fail("The Version returned by the service is null for the app with id " + bundleId +
                     " and status " + statusName + ".");
                return;
            }
            if (!version->AppId) {
                fail("The AppId returned by the service is null.");
                return;
            }
            ZantryOrvelPersistentData::SetSavedAppId(*version->AppId);
            Log().InfoTag(TAG, "LoadDebugConfigurations Version success");
            const std::string versionId = version->Id;
            const std::string appId = *version->AppId;
            client->GetAbTests(
                versionId, DebuggerAbTestStates(),
                [=](std::vector<ZoAbTest> tests) {
                    if (stale()) return;
                    client->GetSegments(
                        versionId,
                        [=](std::vector<ZoSegment> segments) {
                            if (stale()) return;
                            client->GetSandboxes(
                                appId,
                                [=](std::vector<ZoSandbox> sandboxes) {
                                    if (stale()) return;
                                    S().version = version;
                                    S().abTests = tests;
                                    S().segments = segments;
                                    S().sandboxes = std::move(sandboxes);
                                    S().loaded = true;
                                    Log().InfoTag(TAG, "LoadDebugConfigurations API success");
                                    if (onSuccess) onSuccess();
                                },
                                onAdminError);
                        },
                        onAdminError);
                },
                onAdminError);
        },
        onAdminError);
}

void DebugZOManager::Internal::Reset() {
    auto& s = S();
    const int generation = s.generation + 1;
    s = State();
    s.generation = generation;
}

int DebugZOLocalTimeout::LocalTimeout() {
    return ::Engine::PlayerPrefs::GetInt(RemoteConfig::RemoteConfigConfiguration::kLocalTimeoutKey, -1);
}

void DebugZOLocalTimeout::SetLocalTimeout(int milliseconds) {
    ::Engine::PlayerPrefs::SetInt(RemoteConfig::RemoteConfigConfiguration::kLocalTimeoutKey,
                                  milliseconds);
    ::Engine::PlayerPrefs::Save();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
