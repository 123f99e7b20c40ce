/*
 * Builds a complete match-end scene in code and turns what the screen does into text and counters
 * that a test can compare. EndTest::Load first lets a pending reload run, then EndScene::Load
 * writes the saved state, registers the scene builder and loads the scene; the roster is added
 * last. The settings live in a static of their own, so the builder can wipe the scene's pointers
 * and still read them. Outgoing facade calls land in the round's recorder, and rewarded videos are
 * answered as EndFacade::video says at that moment.
 */
#pragma once

// What the match end's tests share: a scene with the round manager, the end screen, the
// loot-bag screen's buttons and a ladder of three leagues, registered as the game scene so
// that the end's reload rebuilds it; recording stand-ins for the camera, the bowlers, the
// effects and the press feedback; and the facade's game-finished and rewarded-video calls.
// Included by the *Test.cpp files only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/IEndRoundCharacter.h"
#include "game/match/round/IEndRoundEffects.h"
#include "game/match/round/RoundTestSupport.h"
#include "game/shell/GameManager.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/SkillTree.h"

namespace EndTesting {

using namespace RoundTesting;
using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using PlayerList = RoundManager::PlayerList;

// The camera rig without its shots: records what the match end asks of it.
class RecordingCamera : public CameraMovement {
public:
    // One text per request, in call order, so that a test can check the sequence as well as the
    // arguments.
    std::vector<std::string> calls;
    // The empty overrides keep the real rig's own start, teardown and per-frame work from running,
    // so what reaches `calls` comes from the code under test.
    void Awake() override {}
    void OnDestroy() override {}
    void LateUpdate() override {}
    void Reset() override { calls.push_back("Reset"); }
    void MoveToTarget(TargetPreset preset, float duration, bool laneDelta) override {
        // The preset is written as its enum number and the duration with six decimals, the format
        // of std::to_string: preset 1 over half a second on the lane reads "MoveToTarget 1
        // 0.500000 lane".
        calls.push_back("MoveToTarget " + std::to_string(static_cast<int>(preset)) + " " +
                        std::to_string(duration) + (laneDelta ? " lane" : ""));
    }
    void SetTravellingMode(bool active, bool podium) override {
        calls.push_back(std::string("SetTravellingMode ") + (active ? "true " : "false ") +
                        (podium ? "podium" : "normal"));
    }
};

class RecordingBowler : public Engine::Component, public IEndRoundCharacter {
public:
    // One request as it arrived, with the engine time in `at`, so that a test can check the moment
    // of the animation along with who won and where the bowler was sent.
    struct Play {
        bool isWinner = false;
        Transform* target = nullptr;
        float at = 0;
    };
    std::vector<Play> plays;
    void PlayEndRoundAnimation(bool isWinner, Transform* target) override {
        plays.push_back({isWinner, target, Engine::Time::time()});
    }
};

class RecordingEffects : public Engine::Component, public IEndRoundEffects {
public:
    // The engine time of each burst; the size tells how often the effects were asked for.
    std::vector<float> playedAt;
    void PlayEndRoundParticles() override { playedAt.push_back(Engine::Time::time()); }
};

class RecordingPress : public Engine::Component, public IButtonAnimation {
public:
    // Counts the feedback calls. The end screen reaches this component through the
    // IButtonAnimation interface when the level badge and the skill points light up.
    int presses = 0;
    void ButtonAnimation() override { ++presses; }
};

inline std::string Describe(const Zantry::Moxel::EventContextProperties& context) {
    std::string out;
    for (const auto& [key, value] : context) {
        // The "?" stays for a value that is neither a string nor an int32_t, so an unexpected type
        // shows up in the compared text. Strings are quoted and numbers are not: "3" and 3 stay
        // distinguishable.
        std::string text = "?";
        if (auto* s = std::get_if<std::string>(&value)) text = "\"" + *s + "\"";
        if (auto* i = std::get_if<int32_t>(&value)) text = std::to_string(*i);
        out += (out.empty() ? "" : ", ") + key + "=" + text;
    }
    return out;
}

// The facade's calls of the match end, on top of the round's recorder.
struct EndFacade {
    // Reward and NoReward answer inside the call itself, before ShowRewardedVideo returns. Hold
    // stores the callback in pendingVideos, where the test can run it later, twice or after the
    // scene has gone.
    enum class Video { Reward, NoReward, Hold };
    Video video = Video::Reward;
    std::vector<std::function<void(bool)>> pendingVideos;

    // The backends are shared by the process and the lambdas capture `this`, so this object has to
    // stay at its address for as long as facade calls may arrive.
    void Install(FacadeRecorder& recorder) {
        recorder_ = &recorder;
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        b.gameFinished = [this](bool won, float score, const std::string& level,
                                const Zantry::Moxel::EventContextProperties& context) {
            // The cast drops the fraction of the score: 129.9 is recorded as 129.
            recorder_->Add(std::string("OnGameFinished(") + (won ? "won" : "lost") + ", " +
                           std::to_string(static_cast<int>(score)) + ", " + level + "; " +
                           Describe(context) + ")");
        };
        b.showRewardedVideo = [this](std::function<void(bool)> done, const std::string& placement) {
            recorder_->Add("ShowRewardedVideo(" + placement + ")");
            // Read at call time, so a test may change `video` between two videos of one scene.
            if (video == Video::Hold)
                pendingVideos.push_back(std::move(done));
            else
                done(video == Video::Reward);
        };
        b.rewardedVideoButtonShown = [this](const std::string& placement) {
            recorder_->Add("OnRewardedVideoButtonShown(" + placement + ")");
        };
    }
    // The calls whose text starts with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind with position 0 can match at the start only, so a prefix that appears later in the
        // text is not counted.
        for (const auto& c : recorder_->calls)
            if (c.what.rfind(prefix, 0) == 0) out.push_back(c.what);
        return out;
    }

private:
    // Null until Install; Calls and the installed lambdas dereference it without a check.
    FacadeRecorder* recorder_ = nullptr;
};

// The parent decides the label's child index by the order of the calls, and the screen looks
// several labels up by that index.
inline Label* AddLabel(const std::string& name, Transform* parent) {
    return RectTransform::Create(name, parent)->gameObject()->AddComponent<Label>();
}
inline GameObject* AddObject(const std::string& name, Transform* parent, bool active = true) {
    // The object is switched off right after it is created, so components that a caller adds to an
    // inactive part join an object that is already inactive.
    GameObject* go = RectTransform::Create(name, parent)->gameObject();
    go->SetActive(active);
    return go;
}
inline Engine::UI::Button* AddButton(const std::string& name, Transform* parent,
                                     bool active = true) {
    GameObject* go = AddObject(name, parent, active);
    go->AddComponent<Engine::UI::Image>();
    return go->AddComponent<Engine::UI::Button>();
}

// The end screen with every authored part, the way the content lays it out.
inline EndGameUI* BuildEndScreen(GameObject* host) {
    // The order in which children are added below is part of the contract: EndGameUI.cpp finds the
    // podium, tournament and map-card parts by child index, not by name. Inserting a child in the
    // middle shifts the later ones.
    EndGameUI* end = host->AddComponent<EndGameUI>();
    Transform* root = RectTransform::Create("EndGame", host->transform())->transform();
    end->endGamePanel = AddObject("Panel", root, false);
    end->gradients = AddObject("Gradients", root, false);
    end->backgroundUI = AddObject("Background", root, false);
    end->rewardsWrap = AddObject("Rewards", root, false);
    GameObject* recap = AddObject("Recap", root, false);
    // The alpha of 0.8 is the value ShowFrame must remember: it clears the colour and fades back
    // to that alpha. A value other than 0 or 1 makes a wrong fade target visible.
    recap->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.2f, 0.3f, 0.4f, 0.8f);
    recap->AddComponent<Engine::UI::CanvasGroup>();
    end->endGameRecapUI = recap;
    end->skipButton = AddButton("Skip", root, false);
    end->nextButton = AddButton("Next", root, false);
    // Child 0 is switched on for the first three places and child 1 for the others, so these two
    // keep their order.
    GameObject* tournament = AddObject("Tournament", root, false);
    AddObject("TopThree", tournament->transform(), false);
    AddObject("Others", tournament->transform(), false);
    end->tournamentPanel = tournament;
    end->greenCircles = AddObject("Green", root, false);
    end->redCircles = AddObject("Red", root, false);
    end->orangeCircles = AddObject("Orange", root, false);
    // ranks[i] belongs to place i + 1. Nine entries match the default roster of nine.
    for (int i = 0; i < 9; ++i)
        end->ranks.emplace_back(AddObject("Rank" + std::to_string(i + 1), root, false));

    end->podiumPanel = AddObject("Podium", root, false);
    for (int j = 0; j < 3; ++j) {
        // UpdatePodium reads a slot by these positions: {0, 0} the look of another player, {0, 1}
        // the local player's look, {1, 0} the name, {1, 1} the score and {2} the local player's
        // mark.
        GameObject* slot = AddObject("Slot" + std::to_string(j + 1), end->podiumPanel->transform());
        GameObject* look = AddObject("Look", slot->transform());
        AddObject("Other", look->transform());
        AddObject("You", look->transform(), false);
        GameObject* texts = AddObject("Texts", slot->transform());
        AddLabel("Name", texts->transform());
        AddLabel("Score", texts->transform());
        AddObject("YouMark", slot->transform(), false);
        end->podiumSlots.emplace_back(slot);
    }
    // The rank label must end up at {1, 1, 1}: Badge is the second child of the panel, Holder the
    // second of Badge and Rank the second of Holder. Title, Frame and Icon are there to hold the
    // first positions.
    end->noPodiumPanel = AddObject("NoPodium", root, false);
    AddObject("Title", end->noPodiumPanel->transform());
    GameObject* badge = AddObject("Badge", end->noPodiumPanel->transform());
    AddObject("Frame", badge->transform());
    GameObject* holder = AddObject("Holder", badge->transform());
    AddObject("Icon", holder->transform());
    AddLabel("Rank", holder->transform());

    // The object's name becomes part of the reported placement: "coins_RV" is announced as
    // "end_game_bonus_coins_RV". The part before "_RV" is also a bonus type that GrantBonus knows.
    for (const char* type : {"coins", "trophies", "skillpoints"}) {
        auto* win = AddButton(std::string(type) + "_RV", root, false);
        end->rvButtonsWin.emplace_back(win->gameObject());
    }
    // The losing pool has no trophies button, so the two pools differ in size as well as in
    // content.
    for (const char* type : {"coins", "skillpoints"}) {
        auto* lose = AddButton(std::string(type) + "_RV", root, false);
        end->rvButtonsLose.emplace_back(lose->gameObject());
    }

    GameObject* progression = AddObject("Progression", root, false);
    progression->AddComponent<Engine::UI::CanvasGroup>();
    end->levelProgressionUI = progression;
    GameObject* badgeHolder = AddObject("LevelBadge", progression->transform());
    // The recorder sits on the label's parent because the press feedback is searched upwards from
    // the label.
    badgeHolder->AddComponent<RecordingPress>();
    end->levelbadgeText = AddLabel("Level", badgeHolder->transform());
    end->levelProgressionExperienceText = AddLabel("Progress", progression->transform());
    end->levelTotalExperienceText = AddLabel("Total", progression->transform());
    end->levelProgressionSlider =
        AddObject("Slider", progression->transform())->AddComponent<Engine::UI::Slider>();
    // Starts hidden while LevelProgress starts shown; the level-up step swaps the two, which a
    // test can see from either side.
    end->levelUpNotification = AddObject("LevelUp", progression->transform(), false);
    end->levelProgressNotification = AddObject("LevelProgress", progression->transform());
    GameObject* points = AddObject("SkillPoints", progression->transform(), false);
    // Here the recorder is on the object itself, since the feedback for the skill points starts
    // from this object.
    points->AddComponent<RecordingPress>();
    end->skillPointsObject = points;
    end->skillPointsRecapObject = AddObject("SkillPointsRecap", root, false);
    end->coinsText = AddLabel("Coins", root);
    end->trophyText = AddLabel("Trophies", root);

    // The V2 panel and its background are the pair that ShowLeaguePromotionUI switches. The older
    // panel further down has its name, icon and button filled too, but the screen does not
    // activate it.
    end->leaguePromotionUIV2 = AddObject("Promotion", root, false);
    end->leaguePromotionBackground = AddObject("PromotionBackground", root, false);
    Transform* promo = end->leaguePromotionUIV2->transform();
    end->leagueNameTextV2 = AddLabel("LeagueName", promo);
    end->leagueIconV2 = AddObject("LeagueIcon", promo)->AddComponent<Engine::UI::Image>();
    end->leagueIconBackgroundV2 =
        AddObject("LeagueIconBackground", promo)->AddComponent<Engine::UI::Image>();
    end->leaguePromotionButtonV2 = AddButton("Continue", promo);
    // Three cards against the two map packs of each league in BuildObjects: the third card must be
    // hidden when the promotion is shown.
    for (int j = 0; j < 3; ++j) {
        GameObject* card = BuildCard();
        card->transform()->SetParent(promo);
        end->leaguePromotionMapBlocks.emplace_back(card);
    }
    end->leaguePromotionUI = AddObject("PromotionOld", root, false);
    end->leagueNameText = AddLabel("LeagueName", end->leaguePromotionUI->transform());
    end->leagueIcon = AddObject("LeagueIcon", end->leaguePromotionUI->transform())
                          ->AddComponent<Engine::UI::Image>();
    end->leaguePromotionButton = AddButton("Continue", end->leaguePromotionUI->transform());
    return end;
}

// The scene of the match end. Its settings stay for the reloads of one test.
struct EndScene {
    struct Settings {
        // Written to the "SavedLevelId" key by Load.
        int completedGames = 3;
        int trophies = 0;
        int bagProgress = 0;
        // Learnt skills: type, value of level 1.
        std::vector<std::pair<SkillType, float>> skills;
        // Number of participants, the local player included. With 0, nobody is local.
        int roster = 9;
        bool duel = false;
        bool tournament = false;
    };
    // Kept outside EndScene's members because BuildObjects assigns a fresh EndScene over `*this`;
    // a member would be lost with every reload.
    static Settings& settings() {
        static Settings s;
        return s;
    }

    // The pointers refer to the objects of the latest build. After a reload they are replaced, so
    // a test should read them from current() again instead of keeping an older copy.
    PlayerInfos* infos = nullptr;
    GameManager* hub = nullptr;
    GameUIManager* ui = nullptr;
    EndGameUI* end = nullptr;
    RoundManager* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    PlayerLevel* level = nullptr;
    LeagueManager* leagues = nullptr;
    LootBoxManager* bags = nullptr;
    RecordingCamera* camera = nullptr;
    RecordingEffects* effects = nullptr;
    std::vector<std::shared_ptr<LeagueItem>> ladder;
    std::shared_ptr<LootBoxItem> bag;
    std::vector<RecordingBowler*> bowlers;  // by participant id

    // One object for the whole process: the scene builder registered in Load has no captures and
    // finds its target through here.
    static EndScene& current() {
        static EndScene scene;
        return scene;
    }

    // Saves the settings' player state, then loads the scene.
    static void Load() {
        const Settings& s = settings();
        // The state is written here and not in BuildObjects, so a reload started by the match end
        // runs the builder alone and meets whatever the match has saved.
        Engine::PlayerPrefs::SetInt("SavedLevelId", s.completedGames);
        Engine::PlayerPrefs::SetInt("SavedTrophies", s.trophies);
        Engine::PlayerPrefs::SetInt("LootboxProgressCountBag", s.bagProgress);
        // Each listed skill is saved at level 1; how strong that level is comes from the tree that
        // BuildObjects makes with the same settings.
        for (const auto& [type, value] : s.skills)
            Engine::PlayerPrefs::SetInt("SkillLevel" + Engine::EnumToString(type), 1);
        Engine::SceneManager::RegisterScene("Game", [] { current().BuildObjects(); });
        Engine::SceneManager::LoadSceneNow("Game");
        // The builder does not fill the roster, so after a reload that does not come through this
        // function `bowlers` is empty.
        current().FillRoster();
    }

    void BuildObjects() {
        // The reference points at the static settings, which is why it stays valid across the
        // assignment that follows.
        const Settings& s = settings();
        *this = EndScene{};
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject::Create("Localizer")->AddComponent<Localizer>();
        hub = GameObject::Create("GameManager")->AddComponent<GameManager>();

        GameObject* canvas = RectTransform::Create("GameCanvas")->gameObject();
        ui = canvas->AddComponent<GameUIManager>();
        ui->hudObject = GameObject::Create("HUD");
        hub->uiManager = ui;
        end = BuildEndScreen(canvas);

        bag = std::make_shared<LootBoxItem>();
        bag->name = "Bag";
        auto prize = std::make_shared<Item>();
        prize->id = "prize";
        prize->itemType = ItemType::Consumable;
        bag->content = {prize};
        // Three rungs at 0, 100 and 200 trophies. A win is worth 20 and a loss costs 10, so a save
        // of 90 trophies goes past the second rung with one win. Texts and sprites carry the
        // rung's number, which lets a test tell from a label which league was shown.
        for (int r = 0; r < 3; ++r) {
            auto league = std::make_shared<LeagueItem>();
            league->rank = r;
            league->name = "League" + std::to_string(r);
            league->nameLocalizationKey = "League.L" + std::to_string(r);
            league->icon = "Icon" + std::to_string(r);
            league->menuLabelBackground = "Label" + std::to_string(r);
            league->mapBorder = "Border" + std::to_string(r);
            league->requiredTrophies = 100 * r;
            league->coinsReward = 1;
            league->xpReward = 1;
            league->trophiesWon = 20;
            league->trophiesLost = -10;
            // The three leagues share one bag object, so its name, which is part of the saved
            // progress key "LootboxProgressCountBag", is the same at each rung.
            league->lootBox = bag;
            // The names differ across leagues as well as within one ("P1a", "P1b"), so a card
            // filled from the wrong league is noticed.
            league->mapPacks = {MakePack("P" + std::to_string(r) + "a"),
                                MakePack("P" + std::to_string(r) + "b")};
            ladder.push_back(league);
        }
        leagues = GameObject::Create("LeagueManager")->AddComponent<LeagueManager>();
        leagues->leagues = ladder;

        GameObject* bagScreen = GameObject::Create("LootBoxManager");
        bags = bagScreen->AddComponent<LootBoxManager>();
        bags->lootBoxUI = AddObject("LootBoxUI", canvas->transform(), false);
        bags->nextButton = AddButton("BagNext", canvas->transform());
        bags->skipButton = AddButton("BagSkip", canvas->transform());
        // Assigned directly, so EndGameUI::LootBoxes answers this object without searching the
        // scene. A test can clear the reference to exercise the search.
        end->lootBoxManager = bags;

        camera = GameObject::Create("Camera")->AddComponent<RecordingCamera>();
        effects = GameObject::Create("Effects")->AddComponent<RecordingEffects>();

        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        multiplayer = rm->AddComponent<Multiplayer>();
        level = rm->AddComponent<PlayerLevel>();
        // The values differ from level to level, so the number on the level bar reveals which
        // level's requirement was read.
        level->requiredExperiencePerLevel = {100, 150, 200, 250};
        auto* tree = rm->AddComponent<SkillTree>();
        // One Skill per listed entry, each with a single level that holds the configured value.
        for (const auto& [type, value] : s.skills) {
            auto skill = std::make_shared<Skill>();
            skill->type = type;
            SkillLevel first;
            first.value = value;
            skill->levels = {first};
            tree->skills.push_back(skill);
        }
        if (s.skills.empty()) {
            // A tree that knows the reward skills, none learnt.
            for (SkillType type : {SkillType::Wealth, SkillType::Learner, SkillType::Fame}) {
                auto skill = std::make_shared<Skill>();
                skill->type = type;
                SkillLevel first;
                // The value would be noticeable in the rewards if such a skill were applied by
                // mistake, as no level is saved for it here.
                first.value = 0.5f;
                skill->levels = {first};
                tree->skills.push_back(skill);
            }
        }
        // The wiring comes after the objects exist. The round manager receives the recording
        // camera through its CameraMovement reference, so its camera requests end up in `calls`.
        end->playerLevel = level;
        round->leagueManager = leagues;
        round->cameraMovement = camera;
        round->uiManager = ui;
        round->endGameUI = end;
        round->isDuelMode = s.duel;
        round->isTournamentMode = s.tournament;
        // The places are separate objects, so the target noted by a RecordingBowler tells which
        // podium step, or the defeat place, a participant was sent to.
        for (int i = 0; i < 3; ++i) {
            GameObject* place = GameObject::Create("Podium" + std::to_string(i + 1));
            round->podiumPositions.emplace_back(place->transform());
        }
        round->defeatPosition = GameObject::Create("Defeat")->transform();
    }

    // The roster: participant i has id i; the local player is 0. Filled once the scene is
    // awake (matchmaking starts from an empty roster).
    void FillRoster() {
        for (int id = 0; id < settings().roster; ++id) {
            auto p = std::make_shared<OnlinePlayer>();
            p->id = id;
            // Exactly one local player as long as the roster is not empty, which is what
            // LocalIndex looks for.
            p->isLocalPlayer = id == 0;
            p->playerName = id == 0 ? "Me" : "Bot" + std::to_string(id);
            GameObject* ball = GameObject::Create("Ball" + std::to_string(id));
            auto* scripted = ball->AddComponent<ScriptedBall>();
            // Appended in id order to a list that the builder has just emptied, so bowlers[id]
            // belongs to participant id. The ball object carries both the scripted ball and the
            // recorder.
            bowlers.push_back(ball->AddComponent<RecordingBowler>());
            p->ball = scripted;
            multiplayer->players.push_back(p);
        }
    }

    // The roster's participants in the given id order, with those totals.
    PlayerList Standing(const std::vector<std::pair<int, int>>& idAndTotal) const {
        // The given order is the ranking; nothing is sorted by total. {{3, 120}, {0, 90}} puts
        // Bot3 first and the local player second. The participants are the roster's own objects,
        // so their scores change for the round too.
        PlayerList out;
        for (const auto& [id, total] : idAndTotal) {
            auto p = multiplayer->GetPlayer(id);
            if (!p) {
                // ADD_FAILURE marks the test as failed but lets it go on, and the unknown id is
                // left out, so the returned list is shorter than the request.
                ADD_FAILURE() << "no participant " << id;
                continue;
            }
            p->score = total;
            out.push_back(p);
        }
        return out;
    }
};

class EndTest : public RoundTest {
protected:
    EndTest() {
        // The settings outlive a test, being static; without the reset a duel or a learnt skill
        // would leak into the next one.
        EndScene::settings() = {};
        endFacade.Install(facade);
        // The hub asks the consent once per process for the replay library.
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        // Both answers are installed for each test because the order of the tests decides which
        // one meets the question.
        b.userRequestedToBeForgotten = [] { return false; };
        b.analyticsConsentGiven = [] { return false; };
    }
    // Loads the scene with the settings and runs its first frame.
    EndScene& Load() {
        // The order matters: if the old reload ran after the new load, it would rebuild the scene
        // and leave the roster empty.
        world.Step();  // a reload asked for by the previous scene happens first
        EndScene::Load();
        world.Step();
        return EndScene::current();
    }
    static EndScene& Scene() { return EndScene::current(); }
    // A missing label becomes a readable text, so the comparison fails with a message instead of
    // dereferencing null.
    static std::string TextOf(Label* label) { return label ? label->text : "<none>"; }
    static std::string TextOf(const Engine::Ref<Label>& label) { return TextOf(label.Get()); }

    // Held by the fixture because the installed backends keep a pointer to it while the test runs.
    EndFacade endFacade;
};

}  // namespace EndTesting
