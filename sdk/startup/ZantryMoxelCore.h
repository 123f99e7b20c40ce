#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/startup/crash/CrashReportCore.h"

namespace Zantry::Moxel {

class ZantryMoxelBehaviour;

// The module holder: the crash-report module, created on first use, and the SDK host,
// whose routines serve code that has no scene object of its own. Main thread.
class ZantryMoxelCore {
public:
    static constexpr const char* TAG = "ZantryMoxelCore";
    using CrashReportFactory = std::function<std::unique_ptr<CrashReport::CrashReportCore>()>;

    static void Initialize(ZantryMoxelBehaviour* host);
    static ZantryMoxelBehaviour* Host();

    // On the host; none (and nothing started) without one.
    static std::shared_ptr<Engine::Coroutine> StartCoroutine(Engine::Routine routine);
    static void StopCoroutine(const std::shared_ptr<Engine::Coroutine>& coroutine);

    // The crash-report module; with `logWarning`, warns when it is the inert base module.
    static CrashReport::CrashReportCore& GetCrashReport(bool logWarning);

    struct Internal {
        // The crash-report implementations the module finder chooses from, in order (this
        // build: CrashReportManager). Takes effect for the next module created.
        static void SetCrashReportCandidates(std::vector<CrashReportFactory> candidates);
        // Forgets the module and the host (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel
