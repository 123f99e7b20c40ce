#pragma once

#include "sdk/startup/privacy/DataRequestParameters.h"

namespace Zantry::Moxel::Privacy {

// A data-deletion request; its vendor id stays empty.
struct DeleteDataParameters : DataRequestParameters {};

}  // namespace Zantry::Moxel::Privacy
