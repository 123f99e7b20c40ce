#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/match/modes/LeaderboardRow.h"

namespace Engine {
class Coroutine;
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class ScrollView;
}  // namespace Engine::UI
class LeaderBoard;

// The parts of one fixed row object of the leaderboard list.
class LeaderboardRowUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> highlight;
    Engine::Ref<Engine::UI::Label> rankText;
    Engine::Ref<Engine::UI::Label> nameText;  // shown when the rank did not change
    Engine::Ref<Engine::UI::Label> trophiesText;
    Engine::Ref<Engine::UI::Image> divisionIcon;
    Engine::Ref<Engine::GameObject> badge;
    Engine::Ref<Engine::GameObject> upArrow;
    Engine::Ref<Engine::GameObject> downArrow;
    Engine::Ref<Engine::UI::Label> badgeText;
    Engine::Ref<Engine::UI::Label> badgeNameText;
    // Child 0 the face group, child 1 the hair group (male 0-5, female 6-11).
    Engine::Ref<Engine::Transform> avatarRoot;
};

// The leaderboard screen: 50 fixed rows showing the player's neighbourhood (tab 0) or the top
// ranking (tab 1), opened from the tournament screen and closed with the back button.
class LeaderBoardUI : public Engine::Component {
public:
    static constexpr float kFocusSpeed = 1;  // a one-second scroll focus

    Engine::Ref<LeaderBoard> leaderBoard;
    Engine::Ref<Engine::Transform> content;
    // Each with the children "Inactive" and "Active".
    std::vector<Engine::Ref<Engine::GameObject>> tabs;
    Engine::Ref<Engine::GameObject> leaderBoardPanel;
    Engine::Ref<Engine::UI::ScrollView> scrollRect;
    std::vector<Engine::Ref<LeaderboardRowUI>> rowObjects;

    int currentTabIndex = -1;
    Engine::Ref<LeaderboardRowUI> playerRowUI;
    std::vector<Engine::Tweening::TweenPtr> tweeners;

    void Start() override;

    void Show(bool show);
    void SwitchTab(int tabIndex);
    void SpawnRows();
    void UpdateRow(const LeaderboardRow& row, LeaderboardRowUI* rowObject);
    void UpdateAvatar(Engine::Transform* avatarRoot, const std::string& name, bool isLocalPlayer);
    static int GetAvatarIndex(char letter, int max);
    void AnimateRankingRows(LeaderboardRowUI* rowObject);

private:
    void Focus(LeaderboardRowUI* rowObject);
    std::shared_ptr<Engine::Coroutine> focusCoroutine_;
};
