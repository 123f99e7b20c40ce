#pragma once

#include "engine/core/Component.h"
#include "game/match/lane/objects/LaneObject.h"

class Lane;

// The first thing entering it frees the locked pins of its lane (they take part in the
// physics again). Acts once per map.
class LaneMiscTrigger : public Engine::Component {
public:
    bool isTriggered = false;

    void OnTriggerEnter(Engine::Collider* other) override;

private:
    // The lane among the trigger's parents: in a match of nine lanes the first lane of the
    // scene is seldom this one. Only a trigger outside any lane takes the scene's first.
    Lane* FindLane() const;
    LaneObject::OnceWarning warning_;
};
