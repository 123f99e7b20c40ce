#pragma once

#include "sdk/startup/privacy/DataRequestParameters.h"

namespace Zantry::Moxel::Privacy {

// A data-access request.
struct AccessDataParameters : DataRequestParameters {};

}  // namespace Zantry::Moxel::Privacy
