#pragma once

#include "engine/storage/Record.h"

// How a ball's texture is laid on it.
enum class TextureType { Flat = 0, Sphere = 1 };
ENGINE_ENUM(TextureType, Flat, Sphere)
