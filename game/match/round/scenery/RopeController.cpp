/*
 * Sizes the line once in Start, then copies node positions into it each frame; a null node's point
 * keeps its last position.
 */
#include "game/match/round/scenery/RopeController.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void RopeController::Start() {
    if (lineRenderer) lineRenderer->SetPositionCount(static_cast<int>(nodes.size()));
}

void RopeController::Update() {
    if (!lineRenderer) return;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]) lineRenderer->SetPosition(static_cast<int>(i), nodes[i]->position());
}
