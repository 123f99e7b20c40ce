/*
 * Decides which start-up failures are ordinary, and passes the others to the crash-reporting
 * ports. Aggregates are peeled first, so the verdict rests on the inner cause.
 */
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitExceptionPolicy.h"

#include "engine/core/Exceptions.h"
#include "sdk/core/diagnostics/AggregateException.h"
#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

std::exception_ptr ZantryOrvelInitExceptionPolicy::Unwrap(std::exception_ptr exception) {
    // An aggregate around an aggregate around an HttpRequestException takes two passes to peel and
    // returns on the third. The limit of 16 bounds the loop for deeper chains.
    for (int depth = 0; exception && depth < 16; ++depth) {
        try {
            std::rethrow_exception(exception);
        } catch (const Core::Diagnostics::AggregateException& aggregate) {
            // An aggregate without an inner exception is itself the cause.
            if (!aggregate.InnerException()) return exception;
            exception = aggregate.InnerException();
            continue;
        } catch (...) {
            return exception;
        }
    }
    return exception;
}

bool ZantryOrvelInitExceptionPolicy::IsExpectedUnwrapped(std::exception_ptr exception) {
    if (!exception) return false;
    try {
        // Rethrowing is how the type behind an exception_ptr is examined; derived types match as
        // well.
        std::rethrow_exception(exception);
    } catch (const HttpRequestException&) {
        return true;
    } catch (const ::Engine::OperationCanceledException&) {
        return true;  // task-cancelled failures included
    } catch (...) {
        return false;
    }
}

bool ZantryOrvelInitExceptionPolicy::IsExpectedZoInitFailure(std::exception_ptr exception) {
    return exception && IsExpectedUnwrapped(Unwrap(exception));
}

void ZantryOrvelInitExceptionPolicy::ReportIfUnexpected(std::exception_ptr exception,
                                                        const std::string& source) {
    if (!exception || IsExpectedZoInitFailure(exception)) return;
    const ZantryOrvelGatePorts ports = ZantryOrvelManager::Ports();
    if (!ports.crashLogException) return;
    // The source text is logged ahead of the exception, which is reported in its original, still
    // wrapped form.
    if (!source.empty() && ports.crashLog) ports.crashLog("[ZO init] " + source);
    ports.crashLogException(exception);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
