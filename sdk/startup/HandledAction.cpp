/*
 * Logs a subscriber's exception under the list's tag, then hands the same exception to crash
 * reporting. A null pointer is replaced by a local "unknown exception", so both receive a real
 * object.
 */
#include "sdk/startup/HandledAction.h"

#include <stdexcept>

#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Detail {

void ReportHandledActionException(const std::string& tag, const std::exception* exception) {
    // Declared outside the conditional so that the reference e stays valid until the function
    // returns.
    const std::runtime_error unknown("unknown exception");
    const std::exception& e = exception ? *exception : unknown;
    Core::ZantryMoxelLogger::Main().ErrorTagFormat(
        tag, "Exception caught: {0}", {Core::Diagnostics::ExceptionExtensions::ToText(e)});
    ZantryMoxel::LogException(e);
}

}  // namespace Zantry::Moxel::Detail
