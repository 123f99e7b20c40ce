/*
 * Answers the dependency check from the scripted status, error and latency, and opens the way for
 * Crashlytics when the answer is Available. The script is captured at the start, while the outcome
 * is applied and recorded once the delay has passed.
 */
#include "vendor/firebase/FirebaseApp.h"

#include "engine/core/Exceptions.h"
#include "engine/sys/Tasks.h"
#include "vendor/firebase/FirebaseStandIn.h"

namespace Vendor::Firebase {

using Internal = FirebaseStandIn::Internal;

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Catches values outside the enum: 42 cast to the type is named "UnavailableOther".
    return "UnavailableOther";
}

Engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    const auto latency = Internal::Latency();
    // The script is read when the check starts, as the device's state is.
    const DependencyStatus status = Internal::Status();
    const std::optional<std::string> error = Internal::CheckError();
    return Engine::Tasks::Delay(latency).Then([status, error](const Engine::Task<void>&) {
        // A scripted error wins over the status: even with Available scripted, the check records
        // "error: ..." and throws inside the continuation, without creating the app.
        if (error) {
            Internal::Record(
                {"CheckAndFixDependencies", "", "error: " + *error, Internal::CollectionEnabled()});
            throw Engine::InvalidOperationException(*error);
        }
        // The app is created before the record is made, so whoever sees an "Available" record also
        // finds the app there. Another status leaves an app created by an earlier check in place.
        if (status == DependencyStatus::Available) Internal::SetDefaultAppCreated();
        Internal::Record({"CheckAndFixDependencies", "", DependencyStatusName(status),
                          Internal::CollectionEnabled()});
        return status;
    });
}

bool FirebaseApp::IsDefaultAppCreated() {
    return Internal::DefaultAppCreated();
}

}  // namespace Vendor::Firebase
