#pragma once

#include <exception>
#include <string>

#include "engine/sys/InvalidDataException.h"

namespace Zantry::Moxel::Core::IO {

// Data that could not be decoded, with the failure underneath (a wrong key's padding error,
// a damaged compressed stream).
class InvalidDataWithCauseException : public ::Engine::InvalidDataException {
public:
    InvalidDataWithCauseException(const std::string& message, std::exception_ptr inner)
        : ::Engine::InvalidDataException(message), inner_(std::move(inner)) {}

    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Zantry::Moxel::Core::IO
