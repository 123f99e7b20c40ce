/*
 * Keeps one replaceable time source in a function-local static and asks it for the time, or the
 * engine's clock when it is empty.
 */
#include "game/shell/economy/EconomyClock.h"

#include <utility>

namespace {
std::function<Engine::DateTime()>& Source() {
    static std::function<Engine::DateTime()> source;
    return source;
}
}  // namespace

Engine::DateTime EconomyClock::Now() {
    const auto& source = Source();
    return source ? source() : Engine::DateTime::Now();
}

void EconomyClock::SetSource(std::function<Engine::DateTime()> source) {
    Source() = std::move(source);
}
