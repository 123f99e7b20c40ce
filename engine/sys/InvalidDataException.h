#pragma once

#include "engine/core/Exceptions.h"

namespace Engine {

// Compressed data that is damaged, foreign, cut short or larger than allowed.
class InvalidDataException : public Exception {
public:
    explicit InvalidDataException(const std::string& message) : Exception(message) {}
};

}  // namespace Engine
