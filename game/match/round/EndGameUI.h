#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
class Slider;
}  // namespace Engine::UI
class LootBoxManager;
class PlayerLevel;
struct LeagueItem;
struct LootBoxItem;
struct MapPack;
struct OnlinePlayer;

// The screen that closes a league or tournament match: the local player's rank, the podium
// or the rank badge, the experience bar with a possible level-up, the coin and trophy
// count-up and one bonus button offering a rewarded video; then the queued follow-up screens
// (league promotion, loot bag) and, once the queue is empty, the "back_to_menu" interstitial
// and the scene reload. The match end opens it once per match. Main thread only.
class EndGameUI : public Engine::Component {
public:
    using PlayerList = std::vector<std::shared_ptr<OnlinePlayer>>;

    enum class SequenceEvent { LootBox = 0, LeaguePromotion = 1 };
    static const char* SequenceEventName(SequenceEvent event);

    // ---- authored ----
    // Frame: shown with the screen.
    Engine::Ref<Engine::GameObject> endGamePanel;
    Engine::Ref<Engine::GameObject> gradients;
    Engine::Ref<Engine::GameObject> backgroundUI;
    Engine::Ref<Engine::GameObject> rewardsWrap;
    // The recap, with an image and a canvas group.
    Engine::Ref<Engine::GameObject> endGameRecapUI;
    Engine::Ref<Engine::UI::Button> skipButton;
    Engine::Ref<Engine::UI::Button> nextButton;
    // Tournament matches only: child 0 for a top-three rank, child 1 otherwise.
    Engine::Ref<Engine::GameObject> tournamentPanel;

    // Rank.
    Engine::Ref<Engine::GameObject> greenCircles;        // ranks 1 to 3
    Engine::Ref<Engine::GameObject> redCircles;          // ranks 4 and below
    Engine::Ref<Engine::GameObject> orangeCircles;       // never switched
    std::vector<Engine::Ref<Engine::GameObject>> ranks;  // index = rank - 1

    // Podium: each slot has the score label at child path 1/1, the name at 1/0, and the
    // "you" look (0/0 hidden, 0/1 and 2 shown); the no-podium panel's rank label at 1/1/1.
    Engine::Ref<Engine::GameObject> podiumPanel;
    Engine::Ref<Engine::GameObject> noPodiumPanel;
    std::vector<Engine::Ref<Engine::GameObject>> podiumSlots;  // index 0 the winner's

    // Bonus buttons (inactive until drawn). An object's name forms the placement reported
    // when it is shown; the scene binds each button to ButtonBonusRV with its type.
    std::vector<Engine::Ref<Engine::GameObject>> rvButtonsWin;
    std::vector<Engine::Ref<Engine::GameObject>> rvButtonsLose;

    // Experience: a panel with a canvas group.
    Engine::Ref<Engine::GameObject> levelProgressionUI;
    Engine::Ref<Engine::UI::Label> levelbadgeText;  // its holder carries the press feedback
    Engine::Ref<Engine::UI::Label> levelProgressionExperienceText;
    Engine::Ref<Engine::UI::Label> levelTotalExperienceText;
    Engine::Ref<Engine::UI::Slider> levelProgressionSlider;
    Engine::Ref<Engine::GameObject> levelUpNotification;
    Engine::Ref<Engine::GameObject> levelProgressNotification;
    Engine::Ref<Engine::GameObject> skillPointsObject;  // with the press feedback
    Engine::Ref<Engine::GameObject> skillPointsRecapObject;
    // The round manager's; the scene's when not set.
    Engine::Ref<PlayerLevel> playerLevel;

    // Counters.
    Engine::Ref<Engine::UI::Label> coinsText;
    Engine::Ref<Engine::UI::Label> trophyText;
    float animationDuration = 3.5f;

    // Promotion. Pack cards: 0 icon image, 1 holder of the name label, 2 "new" badge,
    // 3 hidden, 4 border image.
    Engine::Ref<Engine::GameObject> leaguePromotionUIV2;
    Engine::Ref<Engine::GameObject> leaguePromotionBackground;
    Engine::Ref<Engine::UI::Label> leagueNameTextV2;
    Engine::Ref<Engine::UI::Image> leagueIconV2;
    Engine::Ref<Engine::UI::Image> leagueIconBackgroundV2;
    Engine::Ref<Engine::UI::Button> leaguePromotionButtonV2;
    std::vector<Engine::Ref<Engine::GameObject>> leaguePromotionMapBlocks;
    // The earlier promotion panel: filled, never shown.
    Engine::Ref<Engine::GameObject> leaguePromotionUI;
    Engine::Ref<Engine::UI::Label> leagueNameText;
    Engine::Ref<Engine::UI::Image> leagueIcon;
    Engine::Ref<Engine::UI::Button> leaguePromotionButton;

    // The scene's when not set.
    Engine::Ref<LootBoxManager> lootBoxManager;

    // ---- state ----
    std::deque<SequenceEvent> sequenceEvents;
    std::shared_ptr<const LootBoxItem> lootBoxItem;
    std::shared_ptr<const LeagueItem> leagueItem;
    int coins = 0;          // the match's, for the bonus
    int trophies = 0;       // the match's, for the bonus
    bool animated = false;  // the level-up was shown

    // Binds the skip and next buttons to NextSequenceEvent.
    void Start() override;

    // The player's level as it stood before the match's experience was added.
    struct LevelBefore {
        int level = 1;
        int progression = 0;
        int required = 0;
    };
    // The league end screen. The bar starts from `before`; without it, from the player's
    // level as it is now (the experience not yet added).
    void Show(const PlayerList& players, int coins, int experience, int trophies,
              std::optional<LevelBefore> before = std::nullopt);
    void ShowTournamentEndGame(const PlayerList& players);
    void AddLeaguePromotionEvent(std::shared_ptr<const LeagueItem> league);
    void AddLootBoxEvent(std::shared_ptr<const LootBoxItem> lootBox);
    // The next queued screen, or the way back to the menu when none is left.
    void NextSequenceEvent();
    // "coins", "trophies" or "skillpoints". One bonus per end screen: the first press
    // disables every bonus button, and the bonus is granted only when the video reports
    // the reward; the screen moves on either way.
    void ButtonBonusRV(const std::string& bonusType);

    void UpdatePodium(const PlayerList& players);
    // Returns the delay after which the recap and the count-ups start.
    float TriggerProgressionSequence(int experience, int currentLevelProgression,
                                     int currentRequiredExperience, bool hasSkillPoints);
    void ShowLeaguePromotionUI(bool show);
    void UpdatePromotionScreen();
    void UpdatePromotionScreenV2();
    void SetMapPreview(Engine::GameObject* mapPreview, const MapPack& mapPack,
                       const std::string& mapBorderSprite);

    // The bonus button drawn by the last Show (none before, or without bonus buttons).
    Engine::GameObject* activatedBonusButton() const { return activatedBonusButton_.Get(); }
    bool bonusTaken() const { return bonusTaken_; }

    // Position of the local participant, or the list's size when it is missing.
    static int LocalIndex(const PlayerList& players);
    // A count-up value as shown: the nearest whole number, halves away from zero.
    static std::string FormatWhole(float value);

private:
    void ShowFrame(const PlayerList& players, bool tournament);
    void OnProgressStep(float value);
    void GrantBonus(const std::string& bonusType);
    void BackToMenu();
    PlayerLevel* Level() const;
    LootBoxManager* LootBoxes() const;

    Engine::Ref<Engine::GameObject> activatedBonusButton_;
    bool bonusTaken_ = false;
    // The running progression: the values the bar started from and the offset taken off
    // after the level-up.
    int progression_ = 0;
    int required_ = 0;
    int experienceOffset_ = 0;
    bool hasSkillPoints_ = false;
    std::optional<int> levelShown_;  // the badge's level at the start of the bar
};
