#pragma once

#include "engine/core/Component.h"

// The one-against-one duel. The menu's play button asks it first whether it takes the
// press.
class PvpDuelController : public Engine::Component {
public:
    // False when the scene has no duel controller or while the skill tutorial runs;
    // otherwise the controller's answer.
    static bool TryStartFromPlayButton();

    // True when the duel took the press (started, or already under way). No duel can be
    // started before the duel mode exists, so this controller never takes it.
    virtual bool TryStart() { return false; }
};
