/*
 * Gives callers a frame sink: the product of the test factory when one is set and returns
 * non-null, otherwise a new inert sink.
 */
#include "sdk/replay/engine/FrameSinks.h"

namespace OstrimEngine {

namespace {
FrameSinks::Factory& Override() {
    // Never deleted, so it stays usable during static destruction.
    static auto* factory = new FrameSinks::Factory;
    return *factory;
}
}  // namespace

std::shared_ptr<IFrameSink> FrameSinks::Create() {
    if (Override()) {
        if (auto sink = Override()()) return sink;
    }
    return std::make_shared<NoOpFrameSink>();
}

void FrameSinks::SetFactoryForTesting(Factory factory) { Override() = std::move(factory); }

}  // namespace OstrimEngine
