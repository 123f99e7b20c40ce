#pragma once

#include <exception>
#include <string>

namespace Zantry::QUAV::Internal {

// The full text of a caught exception: its type and its message ("std::runtime_error: boom").
std::string QuavExceptionText(std::exception_ptr error);

}  // namespace Zantry::QUAV::Internal
