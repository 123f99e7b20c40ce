/*
 * Ties the reading of a response body to a cancellation token. DisposeOnCancel aborts the body
 * when the token fires, and Classify then turns the read error this causes into a cancellation.
 */
#include "sdk/startup/remoteconfig/fetch/ResponseBodyCancellation.h"

#include "engine/core/Exceptions.h"
#include "engine/net/ResponseBody.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

::Engine::CancellationRegistration ResponseBodyCancellation::DisposeOnCancel(
    const std::shared_ptr<::Engine::Http::ResponseBody>& body,
    ::Engine::CancellationToken cancellation) {
    if (!body) return {};
    // The weak pointer keeps the registration from prolonging the body's life.
    std::weak_ptr<::Engine::Http::ResponseBody> weak = body;
    return cancellation.Register([weak] {
        if (auto live = weak.lock()) live->Abort();
    });
}

std::exception_ptr ResponseBodyCancellation::Classify(std::exception_ptr exception,
                                                      ::Engine::CancellationToken cancellation) {
    // Without a cancellation, an I/O failure is a real one and stays as it is.
    if (!exception || !cancellation.IsCancellationRequested()) return exception;
    try {
        std::rethrow_exception(exception);
    } catch (const ::Engine::ObjectDisposedException&) {
    } catch (const ::Engine::IOException&) {
    } catch (...) {
        // Includes exceptions that already are cancellations.
        return exception;
    }
    return std::make_exception_ptr(
        ::Engine::OperationCanceledException("The response body read was cancelled."));
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
