#pragma once

#include "sdk/core/results/IReason.h"

namespace Zantry::Moxel::Results {

class ISuccess : public virtual IReason {};

}  // namespace Zantry::Moxel::Results
