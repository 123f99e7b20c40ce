#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/startup/remoteconfig/cache/IZantryOrvelPersistentStore.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelDebugSelection.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The client's durable state: the cached configuration with the address and entity tag of
// its answer, the account values the request parameters need across launches, and the
// debugger's selections. Every value is a persisted value of the store set here; each
// call runs on the caller's thread.
class ZantryOrvelPersistentData {
public:
    static constexpr const char* ConfigKey = "ConfigLocalPrefsConfigLocalPrefs";
    static constexpr const char* UrlKey = "ConfigLocalPrefsConfigUrlPrefs";
    static constexpr const char* EtagKey = "ZantryOrvelEtag";
    static constexpr const char* SeedIdKey = "ZantryOrvelSeedId";
    static constexpr const char* PreviousDeviceIdKey = "ZantryOrvelPreviousDeviceId";
    static constexpr const char* AwaitingCredentialKey =
        "ZantryOrvelAwaitingCredentialAfterSignOut";
    static constexpr const char* ErasureHonouredKey = "ZantryOrvelErasureHonoured";
    static constexpr const char* AccountBaselineKey = "ZantryOrvelAccountBaseline";
    static constexpr const char* ServerKey = "RemoteConfigServer";
    static constexpr const char* VersionKey = "RemoteConfigVersion";
    static constexpr const char* AppIdKey = "zoDebugAppId";
    static constexpr const char* SegmentsKey = "zoDebugSegmentsId";
    static constexpr const char* AbTestsKey = "zoDebugAbTestId";
    static constexpr const char* CohortsKey = "zoDebugCohortId";
    static constexpr const char* SandboxKey = "zoDebugSandboxId";
    static constexpr const char* VersionIdKey = "zoDebugVersionId";

    // The store behind every value: the Blackboard's persisted values unless another is
    // set (tests); none puts the Blackboard back.
    static void SetStore(std::shared_ptr<IZantryOrvelPersistentStore> store);
    static IZantryOrvelPersistentStore& Store();

    static std::optional<std::string> SavedConfig();
    static void SetSavedConfig(const std::string& value);
    static std::optional<std::string> SavedURL();
    static void SetSavedURL(const std::string& value);
    static std::optional<std::string> SavedEtag();
    static void SetSavedEtag(const std::string& value);
    // Removes the configuration, its address and its entity tag.
    static void ClearCachedConfig();

    // Setting none or an empty text removes the key.
    static std::optional<std::string> SeedId();
    static void SetSeedId(const std::optional<std::string>& value);
    static void ClearSeedId();
    static std::optional<std::string> PreviousDeviceId();
    static void SetPreviousDeviceId(const std::optional<std::string>& value);
    static void ClearPreviousDeviceId();

    // True exactly when the key holds a text; marking stores "1".
    static bool AwaitingCredentialAfterSignOut();
    static void MarkAwaitingCredentialAfterSignOut();
    static void ClearAwaitingCredentialAfterSignOut();
    static bool ErasureHonoured();
    static void MarkErasureHonoured();
    static void ClearErasureHonoured();

    static std::optional<std::string> AccountBaseline();
    static void SetAccountBaseline(const std::string& value);
    static void ClearAccountBaseline();

    static ZantryOrvelServerType SavedServer();
    static void SetSavedServer(ZantryOrvelServerType server);
    static Status SavedStatus();
    static void SetSavedStatus(Status status);
    static std::optional<std::string> SavedAppId();
    static void SetSavedAppId(const std::string& value);
    static std::string SavedStatusName();
    // "live", "wip" or "history".
    static std::string SavedVersionId();

    // Each getter loads the stored selections first when none is in memory.
    static std::vector<Segment> SavedSegments();
    static std::vector<ABTest> SavedABTests();
    static std::vector<Cohort> SavedCohorts();
    static std::optional<Sandbox> SavedSandbox();

    static void Save(const std::vector<Cohort>& cohorts, const std::vector<ABTest>& abTests,
                     const std::vector<Segment>& segments, const std::optional<Sandbox>& sandbox);
    static void Save(const std::vector<ABTest>& abTests, const std::vector<Cohort>& cohorts);
    static void Save(const std::vector<Segment>& segments);
    static void Save(const std::optional<Sandbox>& sandbox);
    // Reads the selections from their keys. A/B tests and cohorts of different counts are
    // both dropped in memory (the stored texts stay).
    static void Load();
    static void Clear(ZantryOrvelDataType types);

    // Forgets the selections held in memory (a new process, for tests).
    static void ForgetMemory();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
