#pragma once

#include <exception>
#include <string>
#include <vector>

#include "sdk/core/diagnostics/ChainedException.h"

namespace Zantry::Moxel::Core::Diagnostics {

// Several failures reported as one (joint waits, fan-outs).
class AggregateException : public ChainedException {
public:
    AggregateException(const std::string& message, std::vector<std::exception_ptr> inner)
        : ChainedException(message, std::move(inner)) {}
    bool IsAggregate() const override { return true; }
};

}  // namespace Zantry::Moxel::Core::Diagnostics
