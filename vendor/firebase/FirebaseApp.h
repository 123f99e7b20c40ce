#pragma once

#include <cstdint>
#include <string>

#include "engine/sys/Task.h"

namespace Vendor::Firebase {

// What the dependency check found on the device. Only Available lets Firebase run.
enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

const char* DependencyStatusName(DependencyStatus status);

// Stand-in for the Firebase app: the one call our code makes before using any Firebase
// service. The answer comes on a pool thread after the scripted latency
// (FirebaseStandIn); an Available answer creates the default app, after which Crashlytics
// accepts calls.
class FirebaseApp {
public:
    static Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // True once a check answered Available in this process.
    static bool IsDefaultAppCreated();
};

}  // namespace Vendor::Firebase
