#pragma once

#include "engine/storage/Record.h"

// The state of one level of a skill instance. Hidden is never assigned by the tree.
enum class SkillState { Locked = 0, Unlocked = 1, Acquired = 2, Hidden = 3 };
ENGINE_ENUM(SkillState, Locked, Unlocked, Acquired, Hidden)
