#include "sdk/core/services/ServiceLocator.h"

#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Service::detail {

void LogWhenRegisteredFailure(const std::exception* e, const std::string& contract) {
    const std::string message = "WhenServiceRegistered callback failed for '" + contract + "'.";
    auto& log = Core::Diagnostics::CoreLogger::Core();
    if (e)
        log.Exception(*e, message);
    else
        log.Exception(::Engine::Exception("unknown exception"), message);
}

}  // namespace Zantry::Moxel::Service::detail
