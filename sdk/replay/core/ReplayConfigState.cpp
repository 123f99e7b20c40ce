#include "sdk/replay/core/ReplayConfigState.h"

#include "engine/core/Exceptions.h"

namespace OstrimCore {

ReplayConfigState ReplayConfigState::None() {
    return {};
}

ReplayConfigState ReplayConfigState::Disabled() {
    return {ReplayConfigStatus::Disabled, nullptr};
}

ReplayConfigState ReplayConfigState::Enabled(std::shared_ptr<const ReplayConfig> config) {
    if (!config) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    return {ReplayConfigStatus::Enabled, std::move(config)};
}

}  // namespace OstrimCore
