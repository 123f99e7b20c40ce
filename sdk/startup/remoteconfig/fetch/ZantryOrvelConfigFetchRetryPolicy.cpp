/*
 * Judges a finished attempt by its exception or status code in ShouldRetry, which keeps no state,
 * and leaves the delay and its budget to the back-off object behind WaitForRetryAsync.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchRetryPolicy.h"

#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

ZantryOrvelConfigFetchRetryPolicy::ZantryOrvelConfigFetchRetryPolicy()
    : backOff_(RetryBudget, 200, 2000) {}

bool ZantryOrvelConfigFetchRetryPolicy::ShouldRetry(std::optional<int64_t> statusCode,
                                                    std::exception_ptr exception,
                                                    bool cancellationRequested) {
    if (cancellationRequested) return false;
    // An exception decides alone, so a status passed along with it is ignored. Its type can only
    // be tested by rethrowing it.
    if (exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const HttpRequestException&) {
            return true;
        } catch (const TaskCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // A status of 0 counts as no status at all.
    if (!statusCode || *statusCode == 0) return true;
    // For example 503 is retried, while 404 and 501 are not.
    return *statusCode >= FirstServerErrorStatusCode && *statusCode != 501 && *statusCode != 505;
}

::Engine::Task<bool> ZantryOrvelConfigFetchRetryPolicy::WaitForRetryAsync(
    ::Engine::CancellationToken cancellation) {
    return backOff_.TryDelayAsync(cancellation);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
