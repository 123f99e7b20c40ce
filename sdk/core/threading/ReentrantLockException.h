#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Threading {

// A lock operation started from inside another operation of the same executor.
class ReentrantLockException : public ::Engine::InvalidOperationException {
public:
    explicit ReentrantLockException(const std::string& message)
        : ::Engine::InvalidOperationException(message) {}
};

}  // namespace Zantry::Moxel::Core::Threading
