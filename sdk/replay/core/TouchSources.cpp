#include "sdk/replay/core/TouchSources.h"

namespace OstrimCore {

namespace {

TouchSources::Factory& Slot() {
    static auto* slot = new TouchSources::Factory();
    return *slot;
}

}  // namespace

void TouchSources::RegisterInputSystem(Factory create) {
    Slot() = std::move(create);
}

std::unique_ptr<ITouchSource> TouchSources::Create() {
    const Factory& create = Slot();
    return create ? create() : nullptr;
}

}  // namespace OstrimCore
