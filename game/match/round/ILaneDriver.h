#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "game/match/round/LaneSettings.h"

class ISkillPicker;
class RoundNotif;

// What the round and the one-lane modes need of one lane: the lane component on the lane
// template derives from this. In Init the lane subscribes its own phase and map handlers
// to the round's onStartPhase and onMapSelection, and reports each finished phase through
// RoundManager::PlayerCompletedPhase; EliminatePlayer takes them away again.
class ILaneDriver : public Engine::Component {
public:
    // The league set-up. skillPicker and roundNotif may be null.
    virtual void Init(const LaneSettings& settings, ISkillPicker* skillPicker,
                      RoundNotif* roundNotif) = 0;
    // The one-lane modes' set-up: no round event is followed. skillPicker may be null.
    virtual void Init(const LaneSettings& settings, ISkillPicker* skillPicker, bool pinMassLocked,
                      bool autoPinReset, bool withFrameProgression) = 0;
    // Puts the participant's ball in play for a phase of that many frames (-1: endless).
    virtual void StartPhase(int numberOfFrames) = 0;
    // The maps still to be shown (the final phase's); the next one comes first.
    virtual void SetMapMack(const std::vector<Engine::Template>& maps) = 0;
    // The participant leaves play for good; the lane stays on screen.
    virtual void EliminatePlayer() = 0;
    // The participant's id, -1 before Init.
    virtual int PlayedId() const = 0;
};
