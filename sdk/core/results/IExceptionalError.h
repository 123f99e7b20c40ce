#pragma once

#include <exception>

#include "sdk/core/results/IError.h"

namespace Zantry::Moxel::Results {

// An error that carries the exception it came from.
class IExceptionalError : public virtual IError {
public:
    virtual std::exception_ptr Exception() const = 0;
};

}  // namespace Zantry::Moxel::Results
