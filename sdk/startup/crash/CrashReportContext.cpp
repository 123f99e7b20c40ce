/*
 * Keeps one process-wide set of bindings; a reset assigns over it, so references already held stay
 * valid.
 */
#include "sdk/startup/crash/CrashReportContext.h"

namespace Zantry::Moxel::CrashReport {

CrashReportContext& CrashReportContext::Get() {
    static CrashReportContext context;
    return context;
}

void CrashReportContext::Reset() {
    Get() = CrashReportContext();
}

}  // namespace Zantry::Moxel::CrashReport
