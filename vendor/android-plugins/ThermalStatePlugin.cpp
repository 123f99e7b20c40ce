/*
 * Answers the Java thermal service's status query from the machine's temperature files. Register
 * installs a constructor whose objects forward the query to ReadStatus, which prefers a scripted
 * value and otherwise maps the hottest zone with StatusForMillidegrees. The script and the call
 * counter are process-wide, so service objects share them.
 */
#include "vendor/android-plugins/ThermalStatePlugin.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaRuntime.h"

namespace Vendor::AndroidPlugins {

namespace {
namespace fs = std::filesystem;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

// The mutex guards value; calls is atomic and is counted without the lock.
struct Script {
    std::mutex mutex;
    std::optional<int32_t> value;
    std::atomic<int32_t> calls{0};
};
Script& S() {
    static auto* s = new Script();
    return *s;
}

// The hottest readable zone, none without one.
std::optional<int64_t> HottestZone() {
    const fs::path root = Engine::Android::AndroidSettings::SystemPath("/sys/class/thermal");
    std::optional<int64_t> hottest;
    std::error_code ec;
    // The error_code overloads turn a missing folder into an empty result instead of an exception;
    // a failure part-way ends the scan and keeps the hottest value so far.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("thermal_zone", 0) != 0) continue;
        std::ifstream in(it->path() / "temp");
        int64_t millidegrees = 0;
        // An unreadable zone is skipped rather than taken as 0 degrees.
        if (!(in >> millidegrees)) continue;
        hottest = hottest ? std::max(*hottest, millidegrees) : millidegrees;
    }
    return hottest;
}

int32_t ReadStatus() {
    // Counted first, so scripted answers count too.
    S().calls.fetch_add(1);
    {
        // The lock ends with this block, so the file scan runs without it.
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().value) return *S().value;
    }
    const auto hottest = HottestZone();
    return hottest ? ThermalStatePlugin::StatusForMillidegrees(*hottest)
                   : ThermalStatePlugin::Unsupported;
}
}  // namespace

int32_t ThermalStatePlugin::StatusForMillidegrees(int64_t millidegrees) {
    constexpr int64_t kFirstStep = 50000;
    constexpr int64_t kStep = 10000;
    if (millidegrees < kFirstStep) return 0;
    // The division drops the remainder: 73000 gives 1 + 23000 / 10000 = 3, and 100000 or more ends
    // at 6.
    return static_cast<int32_t>(std::min<int64_t>(6, 1 + (millidegrees - kFirstStep) / kStep));
}

void ThermalStatePlugin::Register() {
    Engine::Android::JavaRuntime::RegisterClass(
        Engine::Android::JavaClassDefinition(ClassName).WithConstructor([](const JavaArgs& a) {
            a.Expect(1);
            if (!a.Object(0))
                Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                           "activity must not be null");
            auto service = std::make_shared<Engine::Android::JavaObject>(ClassName);
            service->DefineMethod("tryGetThermalStateValue", [](const JavaArgs& args) {
                args.Expect(0);
                return JavaValue(ReadStatus());
            });
            return service;
        }));
}

void ThermalStatePlugin::Script(std::optional<int32_t> value) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().value = value;
}

int32_t ThermalStatePlugin::CallCount() {
    return S().calls.load();
}

void ThermalStatePlugin::Reset() {
    Script(std::nullopt);
    S().calls.store(0);
}

}  // namespace Vendor::AndroidPlugins
