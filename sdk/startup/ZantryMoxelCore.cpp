/*
 * Keeps one lazily built state behind S(): the crash-report module, made on the first
 * GetCrashReport from the first candidate factory, and the host on which coroutines run.
 * Initialize has to come before StartCoroutine, which otherwise returns null and drops the
 * routine. Replacing the candidates discards the module, so the next GetCrashReport searches
 * again.
 */
#include "sdk/startup/ZantryMoxelCore.h"

#include <optional>

#include "engine/core/Object.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/crash/CrashReportManager.h"

namespace Zantry::Moxel {

namespace {
struct CoreState {
    // The concrete crash-report classes of this build; the finder takes the first.
    std::vector<ZantryMoxelCore::CrashReportFactory> candidates{
        [] { return std::make_unique<CrashReport::CrashReportManager>(); }};
    std::unique_ptr<CrashReport::CrashReportCore> crashReport;
    bool isBaseModule = false;
    Engine::Ref<ZantryMoxelBehaviour> host;
};
CoreState& S() {
    static CoreState s;
    return s;
}

void FindCrashReportModule() {
    CoreState& s = S();
    if (s.candidates.size() > 1)
        Core::ZantryMoxelLogger::Main().ErrorTag(
            ZantryMoxelCore::TAG, "More than one child class has been found for CrashReportCore");
    if (!s.candidates.empty() && s.candidates.front()) s.crashReport = s.candidates.front()();
    // Has to be read before the fallback fills the pointer, or the flag could never become true.
    // An empty list, an empty factory and a factory that returns null all end in the base module.
    s.isBaseModule = !s.crashReport;
    if (!s.crashReport) s.crashReport = std::make_unique<CrashReport::CrashReportCore>();
}
}  // namespace

void ZantryMoxelCore::Initialize(ZantryMoxelBehaviour* host) {
    S().host = Engine::Ref<ZantryMoxelBehaviour>(host);
}

ZantryMoxelBehaviour* ZantryMoxelCore::Host() {
    return S().host.Get();
}

std::shared_ptr<Engine::Coroutine> ZantryMoxelCore::StartCoroutine(Engine::Routine routine) {
    ZantryMoxelBehaviour* host = Host();
    if (!host) return nullptr;
    return host->StartCoroutine(std::move(routine));
}

void ZantryMoxelCore::StopCoroutine(const std::shared_ptr<Engine::Coroutine>& coroutine) {
    if (ZantryMoxelBehaviour* host = Host(); host && coroutine) host->StopCoroutine(coroutine);
}

CrashReport::CrashReportCore& ZantryMoxelCore::GetCrashReport(bool logWarning) {
    if (!S().crashReport) FindCrashReportModule();
    if (logWarning && S().isBaseModule)
        Core::ZantryMoxelLogger::Main().WarnTag(
            TAG, "CrashReportCore module is not available/implemented.");
    return *S().crashReport;
}

void ZantryMoxelCore::Internal::SetCrashReportCandidates(
    std::vector<CrashReportFactory> candidates) {
    S().candidates = std::move(candidates);
    // Destroys the current module, so a reference obtained earlier from GetCrashReport must not be
    // used after this.
    S().crashReport.reset();
}

// The candidate list stays as it was last set, so the next module comes from the same factories.
void ZantryMoxelCore::Internal::Reset() {
    S().crashReport.reset();
    S().isBaseModule = false;
    S().host = {};
}

}  // namespace Zantry::Moxel
