/*
 * Declares the bar that pairs two player cards: Show resets both, SetScores compares the two
 * totals to mark a leader, and Hide takes the bar away.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/modes/PvpAvatar.h"

namespace Engine::UI {
class RectTransform;
}
class PvpPlayerCardView;

// The live score bar at the top of the duel.
class PvpScoreBarView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> _bar;
    Engine::Ref<PvpPlayerCardView> _localCard;
    Engine::Ref<PvpPlayerCardView> _rivalCard;
    // The resting place of _bar, read in Awake.
    Engine::Vector2 _barHome;

    void Awake() override;
    void Show(const std::string& localName, const PvpAvatar& localAvatar,
              const std::string& rivalName, const PvpAvatar& rivalAvatar);
    void SetScores(int localScore, int rivalScore);
    void Hide();
};
