#pragma once

#include <memory>
#include <vector>

#include "sdk/core/results/IReason.h"

namespace Zantry::Moxel::Results {

// A failure, with the errors that caused it.
class IError : public virtual IReason {
public:
    virtual const std::vector<std::shared_ptr<IError>>& Reasons() const = 0;
};

}  // namespace Zantry::Moxel::Results
