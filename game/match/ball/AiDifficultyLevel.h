#pragma once

#include "engine/core/Math.h"

// One difficulty level of the simulated opponents: the ranges their throws' aim is drawn
// from (x: sideways, y: forward), each as (lowest, highest).
struct AiDifficultyLevel {
    int level = 0;
    Engine::Vector2 throwRangeX;
    Engine::Vector2 throwRangeY;
};
