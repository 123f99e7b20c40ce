#pragma once

#include <exception>
#include <memory>

#include "engine/sys/CancellationToken.h"

namespace Engine::Http {
class ResponseBody;
}

namespace Zantry::Moxel::Internal::ZantryOrvel {

class ResponseBodyCancellation {
public:
    // Aborts the body read as soon as the token fires.
    static ::Engine::CancellationRegistration DisposeOnCancel(
        const std::shared_ptr<::Engine::Http::ResponseBody>& body,
        ::Engine::CancellationToken cancellation);
    // An object-disposed or I/O failure while cancelling becomes an operation-cancelled
    // exception "The response body read was cancelled."; anything else is kept.
    static std::exception_ptr Classify(std::exception_ptr exception,
                                       ::Engine::CancellationToken cancellation);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
