#pragma once

#include "sdk/core/services/ServiceLocator.h"

namespace Zantry::Moxel::Core {

// The SDK's one locator scope.
class ZantryMoxelServiceScope {};

// The SDK's process-wide service locator: every call goes to its single scope.
class ZantryMoxelServices : public Service::ServiceLocator<ZantryMoxelServiceScope> {};

}  // namespace Zantry::Moxel::Core
