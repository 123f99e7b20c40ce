#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core {

// A value or implementation type that is not of the type asked for.
class InvalidCastException : public ::Engine::Exception {
public:
    explicit InvalidCastException(const std::string& message) : ::Engine::Exception(message) {}
};

}  // namespace Zantry::Moxel::Core
