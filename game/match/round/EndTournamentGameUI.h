#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

struct OnlinePlayer;

// The tournament's own end screen hook; the tournament match ends on EndGameUI, so showing
// this changes nothing.
class EndTournamentGameUI : public Engine::Component {
public:
    void Show(const std::vector<std::shared_ptr<OnlinePlayer>>& /*players*/, int /*rank*/,
              int /*stage*/) {}
};
