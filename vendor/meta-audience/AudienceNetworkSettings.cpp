/*
 * Offers a Java class with one static method to the engine's Java runtime and keeps the arguments
 * of the calls made to it. The registered lambda appends to a process-wide list, which Calls
 * copies and ClearCalls empties, each under the same mutex. Unregister leaves the list alone, so
 * recorded calls stay readable until ClearCalls.
 */
#include "vendor/meta-audience/AudienceNetworkSettings.h"

#include <mutex>

#include "engine/android/JavaArgs.h"
#include "engine/android/JavaClassDefinition.h"
#include "engine/android/JavaRuntime.h"

namespace Vendor::MetaAudience {

namespace {
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<AudienceNetworkSettings::DataProcessingOptions>& Recorded() {
    static std::vector<AudienceNetworkSettings::DataProcessingOptions> calls;
    return calls;
}
}  // namespace

void AudienceNetworkSettings::Register() {
    using Engine::Android::JavaArgs;
    using Engine::Android::JavaValue;
    Engine::Android::JavaRuntime::RegisterClass(
        Engine::Android::JavaClassDefinition(ClassName).WithStaticMethod(
            "setDataProcessingOptions", [](const JavaArgs& a) {
                a.Expect(3);
                // The arguments are read before the lock is taken, so the mutex covers only the
                // append.
                DataProcessingOptions call{a.Strings(0), a.Int(1), a.Int(2)};
                std::lock_guard<std::mutex> lock(Mutex());
                Recorded().push_back(std::move(call));
                return JavaValue();
            }));
}

void AudienceNetworkSettings::Unregister() {
    Engine::Android::JavaRuntime::UnregisterClass(ClassName);
}

std::vector<AudienceNetworkSettings::DataProcessingOptions> AudienceNetworkSettings::Calls() {
    // The copy is finished before the lock is released.
    std::lock_guard<std::mutex> lock(Mutex());
    return Recorded();
}

void AudienceNetworkSettings::ClearCalls() {
    std::lock_guard<std::mutex> lock(Mutex());
    Recorded().clear();
}

}  // namespace Vendor::MetaAudience
