#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}
class GameUIManager;
class SkinManager;
struct OnlinePlayer;

// The standings between two phases with the elimination line and the countdown to the next
// phase, and the counter of finished players (with a pro tip) while the local player waits.
// On the UI root's object. Main thread only.
class RoundResultUI : public Engine::Component {
public:
    static constexpr float kEliminatedTotalColour[4] = {1, 0.3019608f, 0.3019608f, 1};

    Engine::Ref<Engine::GameObject> resultObject;
    // One row per possible participant, in display order. Children: "PositionWrap/PositionTxt",
    // "NameTxt", "ScoreTxt", "Avatar"; the row's own image is its background.
    std::vector<Engine::Ref<Engine::GameObject>> playerWraps;
    std::string qualifiedBG;
    std::string eliminatedBG;
    std::string normalBG;
    Engine::Ref<Engine::GameObject> cutLine;  // a sibling of the rows
    Engine::Ref<Engine::UI::Label> timerText;
    Engine::Ref<Engine::GameObject> waitingForPlayersObject;  // its count at "CountTxt"
    Engine::Ref<Engine::GameObject> waitingForPlayersObjectBG;
    Engine::Ref<Engine::GameObject> tipsObject;  // its text at "Pro Tip Wrapper/Tip (content)"
    // The participants' looks, whose head sprites are the portraits: the hub's, else the
    // scene's, when not set. With none, the avatars keep their authored picture.
    Engine::Ref<SkinManager> skinManager;
    // The black screen behind the standings; the scene's when not set.
    Engine::Ref<GameUIManager> uiManager;

    // Fills the rows from the standings (every participant, highest total first);
    // cutLineIndex is the number still in after this phase's eliminations.
    void UpdateRoundResult(const std::vector<std::shared_ptr<OnlinePlayer>>& sortedPlayers,
                           int cutLineIndex);
    void Show(bool active);
    void PlayerFinishedPhase(int playerCompletedCurrentPhaseCount, int numberOfPlayers,
                             bool refreshTips);

    // The countdown's whole seconds for a value: nearest integer, halves to even.
    static int CountdownSeconds(float value);

private:
    GameUIManager* UiManager() const;
    SkinManager* Skins() const;
    void ShowCountdown(int seconds);
};
