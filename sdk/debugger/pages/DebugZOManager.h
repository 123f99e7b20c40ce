#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminRecords.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// One debug selection of the remote-configuration client for its next start.
struct DebugZOConfiguration {
    static constexpr const char* TAG = "DebugZOConfiguration";

    std::optional<Admin::ZoSandbox> SelectedSandbox;
    std::vector<Admin::ZoSegment> SelectedSegments;
    std::vector<Admin::ZoAbTest> SelectedAbTests;
    // The cohort at each position belongs to the A/B test at the same position.
    std::vector<Admin::ZoCohort> SelectedCohorts;

    bool IsDefaultConfiguration() const;
    bool IsSandbox() const;
    bool IsSimulation() const;
    bool IsValid() const;
    bool HasNoneSelected() const;

    std::string SelectedAbTestsToString() const;
    std::string SelectedCohortsToString() const;
    std::string SelectedSegmentsToString() const;
    std::string SelectedAbTestsAndCohortsToString() const;

    // The sandbox and the three lists, ignoring order.
    bool operator==(const DebugZOConfiguration& other) const;
};

// The debug selection in force this session, the draft being edited and the admin lists
// the pickers offer. Main thread only.
class DebugZOManager {
public:
    static constexpr const char* TAG = "DebugZOManager";
    static constexpr const char* NO_DRAFT_SANDBOX =
        "Can't select/deselect a sandbox because no draft configuration has been created.";
    static constexpr const char* NO_DRAFT_COHORT =
        "Can't select a cohort because no draft configuration has been created.";
    static constexpr const char* NO_DRAFT_SEGMENT =
        "Can't select a segment because no draft configuration has been created.";
    static constexpr const char* NOT_LOADED =
        "A debug configuration should be loaded before calling this method.";
    static constexpr const char* NOT_MOBILE = "This method only works on an Android/iOS project.";

    using ChangeHandler = std::function<void(const std::shared_ptr<DebugZOConfiguration>&)>;

    static const DebugZOConfiguration& CurrentDebugConfiguration();
    static std::shared_ptr<DebugZOConfiguration> DraftDebugConfiguration();
    static const std::vector<Admin::ZoAbTestState>& DebuggerAbTestStates();
    static int AddOnDebugConfigurationChange(ChangeHandler handler);
    static void RemoveOnDebugConfigurationChange(int id);

    static void Initialize();
    static bool IsDraftDebugConfiguration();
    static void NewDebugDraftConfiguration();
    static void ResetDebugDraftConfiguration();
    static void SelectDebugSandbox(const Admin::ZoSandbox& sandbox);
    static void ClearSandboxes();
    static void AddCohort(const Admin::ZoAbTest& abTest, const Admin::ZoCohort& cohort);
    static bool RemoveCohort(const Admin::ZoAbTest& abTest, const Admin::ZoCohort& cohort);
    static void AddDebugSegment(const Admin::ZoSegment& segment);
    static bool RemoveDebugSegment(const Admin::ZoSegment& segment);
    static const std::vector<Admin::ZoAbTest>& GetDebugAbTests();
    static const std::vector<Admin::ZoSegment>& GetDebugSegments();
    static const std::vector<Admin::ZoSandbox>& GetDebugSandboxes();
    static bool IsLoaded();

    // Asks the admin service for the lists; exactly one callback, on the main thread.
    static void LoadDebugConfigurations(std::function<void()> onSuccess,
                                        std::function<void(const std::string&)> onError);

    // Stores a selection as the next start reads it.
    static void Store(const DebugZOConfiguration& configuration);

    struct Internal {
        static void Reset();
    };
};

// The debugger's override of the client's start-up time-out, in milliseconds.
class DebugZOLocalTimeout {
public:
    static int LocalTimeout();
    static void SetLocalTimeout(int milliseconds);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
