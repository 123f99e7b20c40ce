#pragma once

#include <stdexcept>
#include <string>

namespace Vendor::Consent {

// A failure the platform reports through its error callback.
class ConsentError : public std::runtime_error {
public:
    explicit ConsentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vendor::Consent
