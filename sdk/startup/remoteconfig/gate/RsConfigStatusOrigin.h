/*
 * Labels the start-up analytics events with the origin of the configuration they report on.
 */
#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

enum class RsConfigStatusOrigin { Offloading = 0, Engine = 1, Cache = 2, NoCache = 3 };
ENGINE_ENUM(RsConfigStatusOrigin, Offloading, Engine, Cache, NoCache)

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
