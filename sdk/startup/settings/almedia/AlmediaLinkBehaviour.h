#pragma once

#include "engine/core/Component.h"

namespace Zantry::Moxel::Almedia {

// The partner SDK's scene component: its native bridge runs its routines on it.
class AlmediaLinkBehaviour : public Engine::Component {};

}  // namespace Zantry::Moxel::Almedia
