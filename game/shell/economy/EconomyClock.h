#pragma once

#include <functional>

#include "engine/storage/DateTime.h"

// The local date and time the daily rewards and the shop's cooldowns compare with: the
// device clock, or a fixed source in tests.
class EconomyClock {
public:
    EconomyClock() = delete;

    static Engine::DateTime Now();
    // Today at midnight.
    static Engine::DateTime Today() { return Now().Date(); }
    // A replacement for the device clock; null restores it.
    static void SetSource(std::function<Engine::DateTime()> source);
};
