#pragma once

#include <exception>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Which start-up failures are the network's ordinary troubles (not worth a crash report)
// and which are faults.
class ZantryOrvelInitExceptionPolicy {
public:
    // Nothing for none or an expected failure; otherwise the crash reporter, when
    // connected, gets "[ZO init] " + source and the exception.
    static void ReportIfUnexpected(std::exception_ptr exception, const std::string& source);
    static bool IsExpectedZoInitFailure(std::exception_ptr exception);
    // An aggregate becomes its base exception.
    static std::exception_ptr Unwrap(std::exception_ptr exception);
    // Request, task-cancelled and operation-cancelled failures.
    static bool IsExpectedUnwrapped(std::exception_ptr exception);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
