#pragma once

#include <exception>
#include <string>

#include "sdk/core/results/Error.h"
#include "sdk/core/results/IExceptionalError.h"

namespace Zantry::Moxel::Results {

// An error made from an exception; without a message of its own it takes the exception's.
class ExceptionalError : public Error, public virtual IExceptionalError {
public:
    explicit ExceptionalError(std::exception_ptr exception);
    ExceptionalError(std::string message, std::exception_ptr exception);

    std::exception_ptr Exception() const override { return exception_; }
    std::string ToString() const override;

protected:
    std::string TypeName() const override { return "ExceptionalError"; }

private:
    std::exception_ptr exception_;
};

}  // namespace Zantry::Moxel::Results
