/*
 * Defines the content encoding and the headers' outcome that an attempt writes into its timings.
 */
#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

enum class ConfigContentEncoding { None = 0, Br = 1, Gzip = 2, Deflate = 3 };
// The macro repeats the enumerators, so keep both lists in step.
ENGINE_ENUM(ConfigContentEncoding, None, Br, Gzip, Deflate)

enum class ConfigHttpHeadersStatus { NotStarted = 0, Received = 1, Faulted = 2, Canceled = 3 };
ENGINE_ENUM(ConfigHttpHeadersStatus, NotStarted, Received, Faulted, Canceled)

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
