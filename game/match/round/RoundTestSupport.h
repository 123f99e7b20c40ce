/*
 * Runs the real round, score and standings code against scripted participants, without physics or
 * input. The RoundTest constructor resets the lane script, fixes the nickname clock, installs the
 * facade recorder and finishes the SDK start; a test then calls MatchScene::Build and steps the
 * world. At each phase start a ScriptedLane reads its frames from the shared Script, credits them
 * through Score and reports completion to the round manager. RecordingRound catches the end of the
 * match, and the other doubles keep lists of calls for the test to compare.
 */
#pragma once

// What the round's tests share: scripted lanes, balls and skill panel standing in for the
// real ones, the SDK facade's calls recorded in order, and a match scene built the way the
// content builds it. Included by the *Test.cpp files only.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/round/EquippedBallNotif.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/ISkillPicker.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Lobby.h"
#include "game/match/round/MapSelector.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/RoundResultUI.h"
#include "game/match/round/Score.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/PlayerLevel.h"

namespace RoundTesting {

using Engine::GameObject;
using Engine::Transform;

// A value of a type other than string becomes "?", so a property sent with the wrong type shows up
// in the recorded call.
inline std::string Text(const Zantry::Moxel::ContextValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return "?";
}
// Joins the properties as "key=value, key=value" in the container's own iteration order, so
// expected strings must follow that order.
inline std::string Describe(const Zantry::Moxel::EventContextProperties& context) {
    std::string out;
    for (const auto& [key, value] : context)
        out += (out.empty() ? "" : ", ") + key + "=" + Text(value);
    return out;
}

// A participant's ball that records what the match asks of it.
class ScriptedBall : public IBall {
public:
    std::shared_ptr<OnlinePlayer> owner;
    bool interactable = false;
    bool ballEnabled = true;
    std::vector<std::string> calls;

    void InitPlayer(const std::shared_ptr<OnlinePlayer>& p) override {
        owner = p;
        calls.push_back("InitPlayer");
    }
    void SetInteractable(bool value) override {
        interactable = value;
        calls.push_back(std::string("SetInteractable ") + (value ? "true" : "false"));
    }
    // The second argument is not recorded, so tests cannot tell calls apart by it.
    void SetEnabled(bool value, bool) override {
        ballEnabled = value;
        calls.push_back(std::string("SetEnabled ") + (value ? "true" : "false"));
    }
    void Reset(float delay, bool interactableCall) override {
        // std::to_string prints a float with six decimals, so a delay of half a second reads
        // "Reset 0.500000 true".
        calls.push_back("Reset " + std::to_string(delay) + (interactableCall ? " true" : " false"));
    }
};

// The pins each participant knocks in the frames of a phase (phase counted from 1), and
// when it has finished them (seconds after the phase starts).
struct LaneScript {
    // By default everyone knocks ten pins a phase, so the standings stay tied unless a test
    // replaces this.
    std::function<std::vector<int>(int id, int phase)> frames = [](int, int) {
        return std::vector<int>{5, 5};
    };
    // Id 0 finishes at 2.5 s and id 8 at 4.5 s, both after the second default frame, which is
    // credited at 2 s. A script with three or more frames credits its last one at 3 s or later and
    // needs a later finish too.
    std::function<float(int id, int phase)> finishAfter = [](int id, int) {
        return 2.5f + 0.25f * static_cast<float>(id);
    };
};
// One instance serves every file that includes this header. It outlives a single test, which is
// why the RoundTest constructor assigns a fresh script.
inline LaneScript& Script() {
    static LaneScript script;
    return script;
}

// A lane whose participant's frames are scripted: at each phase start its frames are
// credited one second apart, then the phase is reported complete.
class ScriptedLane : public ILaneDriver {
public:
    LaneSettings settings;
    bool initialised = false;
    int phasesStarted = 0;
    int mapSelections = 0;
    int eliminations = 0;
    std::vector<std::vector<Engine::Template>> mapMacks;
    Engine::Event<> onFrameFinished;
    Engine::Event<> onExtraShot;

    void Init(const LaneSettings& s, ISkillPicker*, RoundNotif*) override {
        settings = s;
        initialised = true;
        RoundManager* round = RoundOf();
        // EliminatePlayer removes these two subscriptions by binding the same object and method
        // again, so the pairs must stay identical.
        round->onStartPhase.Add(
            Engine::Delegate<void()>::Bind(this, &ScriptedLane::StartDefaultPhase));
        round->onMapSelection.Add(
            Engine::Delegate<void()>::Bind(this, &ScriptedLane::LaneMapTransition));
        // Score follows the frame events of a single lane, the local player's. Passing it the
        // others' events would advance the local score blocks on their frames.
        if (s.isPlayerLane)
            if (Score* score = Score::Instance()) score->Init(onFrameFinished, onExtraShot);
    }
    // The one-lane form only keeps the settings: it subscribes to nothing, and initialised stays
    // false.
    void Init(const LaneSettings& s, ISkillPicker*, bool, bool, bool) override { settings = s; }
    // Phases come from the round's onStartPhase event, so a direct start has no effect here.
    void StartPhase(int) override {}
    void SetMapMack(const std::vector<Engine::Template>& maps) override {
        mapMacks.push_back(maps);
    }
    // Stops later phases and map selections from reaching this lane. Calls already scheduled for
    // the running phase are not cancelled here.
    void EliminatePlayer() override {
        ++eliminations;
        RoundOf()->onStartPhase.Remove(
            Engine::Delegate<void()>::Bind(this, &ScriptedLane::StartDefaultPhase));
        RoundOf()->onMapSelection.Remove(
            Engine::Delegate<void()>::Bind(this, &ScriptedLane::LaneMapTransition));
    }
    // Gives -1 while no player is set, which matches no participant, as their ids start at 0.
    int PlayedId() const override { return settings.player ? settings.player->id : -1; }

    void LaneMapTransition() { ++mapSelections; }
    void StartDefaultPhase() {
        // Incremented before use, so the script sees the first phase as 1.
        const int phase = ++phasesStarted;
        const int id = PlayedId();
        const std::vector<int> frames = Script().frames(id, phase);
        // The delayed calls can outlast the lane, so they hold a Ref and test it before touching
        // any member.
        Engine::Ref<ScriptedLane> self(this);
        for (size_t f = 0; f < frames.size(); ++f) {
            const int pins = frames[f];
            const bool last = f + 1 == frames.size();
            // Frame f is credited 1 + f seconds into the phase: the first at 1 s, the second at 2
            // s.
            ActionScheduler::DelayedCall(
                1.0f + static_cast<float>(f), gameObject(), [self, pins, id, last] {
                    if (!self) return;
                    // Ten pins count as a strike. Spares are never reported, so two frames of five
                    // stay plain scores.
                    Score::Instance()->UpdateScore(pins, id, pins == 10, false);
                    // The pins are credited before the frame is announced as finished. The last
                    // frame is not announced, since the phase report below closes it.
                    if (!last) self->onFrameFinished.Invoke();
                });
        }
        // Timed apart from the frames, so a test can choose the order in which participants finish
        // without changing their pins.
        ActionScheduler::DelayedCall(Script().finishAfter(id, phase), gameObject(), [self, id] {
            if (self) self->RoundOf()->PlayerCompletedPhase(id);
        });
    }
    static RoundManager* RoundOf() { return Engine::FindFirstObjectByType<RoundManager>(true); }
};

// The skill panel: records when it was opened; the test picks.
class ScriptedSkillPicker : public ISkillPicker {
public:
    // Game times, so a test can check both how often and when the panel was opened.
    std::vector<float> shownAt;
    void Show(bool) override { shownAt.push_back(Engine::Time::time()); }
};

// The match end is another component's; here it only records how the round ended.
class RecordingRound : public RoundManager {
public:
    struct Ending {
        // Ids in the order the round passed them. Copying ids instead of pointers keeps the record
        // unchanged if the players are altered later.
        std::vector<int> ids;
        bool final = false;
        bool tournament = false;
    };
    std::vector<Ending> endings;
    // Neither override calls the base class, so the round stops at the record and nothing of the
    // real match end runs.
    void EndRound(PlayerList players, bool final) override { Record(players, final, false); }
    void EndTournamentRound(PlayerList players, bool final) override {
        Record(players, final, true);
    }

private:
    void Record(const PlayerList& players, bool final, bool tournament) {
        Ending e;
        for (const auto& p : players) e.ids.push_back(p->id);
        e.final = final;
        e.tournament = tournament;
        endings.push_back(e);
    }
};

inline std::shared_ptr<MapPack> MakePack(const std::string& name, int maps = 4) {
    auto pack = std::make_shared<MapPack>();
    pack->name = name;
    pack->nameLocalizationKey = "MapPack." + name;
    pack->icon = "Icon." + name;
    // Map names count from 1: pack "A" with four maps holds "A.Map1" to "A.Map4".
    for (int i = 0; i < maps; ++i) pack->maps.push_back({name + ".Map" + std::to_string(i + 1)});
    return pack;
}

// A UI object with a label at `path` below `parent` (the path's objects are created).
inline Engine::UI::Label* LabelAt(Transform* parent, const std::string& path) {
    Transform* at = parent;
    size_t start = 0;
    while (start <= path.size()) {
        // Each pass handles one part of the path. For "PositionWrap/PositionTxt" the first pass
        // finds or creates PositionWrap and moves start past the slash; the second handles
        // PositionTxt, finds no further slash and stops.
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = at->Find(part);
        // Parts that already exist are reused, so several labels can be placed under one parent by
        // separate calls.
        if (!next) next = Engine::UI::RectTransform::Create(part, at)->transform();
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Calling again with the same path returns the existing label instead of adding a second one.
    auto* label = at->gameObject()->GetComponent<Engine::UI::Label>();
    return label ? label : at->gameObject()->AddComponent<Engine::UI::Label>();
}

// A pack card: 0 icon image, 1 holder of the name label, 2 "new" badge, 3 extra, 4 border.
inline GameObject* BuildCard() {
    auto* card = Engine::UI::RectTransform::Create("Card");
    card->gameObject()->AddComponent<Engine::UI::Image>();
    // Creation order sets the child index, so a new child must go after Border or the indices
    // listed above shift.
    Engine::UI::RectTransform::Create("Icon", card->transform())
        ->gameObject()
        ->AddComponent<Engine::UI::Image>();
    LabelAt(Engine::UI::RectTransform::Create("Name", card->transform())->transform(), "Label");
    Engine::UI::RectTransform::Create("New", card->transform());
    Engine::UI::RectTransform::Create("Extra", card->transform());
    Engine::UI::RectTransform::Create("Border", card->transform())
        ->gameObject()
        ->AddComponent<Engine::UI::Image>();
    return card->gameObject();
}

// The match scene: player state, the UI root with the standings and notices, the HUD's
// score panel, the local player's state holder, a ladder of three leagues and the round
// manager's object with its components. Built in one scene build, as the content does.
struct MatchScene {
    // These pointers are null until Build runs and do not own their objects, which belong to the
    // world.
    PlayerInfos* infos = nullptr;
    AudioManager* audio = nullptr;
    GameUIManager* ui = nullptr;
    RoundResultUI* results = nullptr;
    EquippedBallNotif* ballNotif = nullptr;
    RoundNotif* notif = nullptr;
    Score* score = nullptr;
    Player* player = nullptr;
    LeagueManager* leagues = nullptr;
    RecordingRound* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    Lobby* lobby = nullptr;
    MapSelector* selector = nullptr;
    GameTimer* timer = nullptr;
    ScriptedSkillPicker* picker = nullptr;
    // The league manager gets a copy of this list that shares the items, so a change to a league
    // made here is seen there too.
    std::vector<std::shared_ptr<LeagueItem>> ladder;

    static void RegisterTemplates() {
        // The names registered here must match those Build assigns to the lane, participant and
        // card prefabs.
        Engine::Templates::Register("TestLane", [] {
            GameObject* go = GameObject::Create("Lane");
            go->AddComponent<ScriptedLane>();
            return go;
        });
        Engine::Templates::Register("TestParticipant", [] {
            GameObject* go = GameObject::Create("Participant");
            // The ball is made the participant's first child, and the next line reaches it by
            // index 0.
            GameObject::Create("Ball")->transform()->SetParent(go->transform());
            go->transform()->GetChild(0)->gameObject()->AddComponent<ScriptedBall>();
            return go;
        });
        Engine::Templates::Register("TestCard", BuildCard);
    }

    void Build(int completedGames, int trophies = 0) {
        // Saved values are written before any component exists, so one that reads them on waking
        // finds them. A zero writes nothing and leaves the key as it was.
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        if (trophies > 0) Engine::PlayerPrefs::SetInt("SavedTrophies", trophies);
        RegisterTemplates();
        // Lasts until Build returns, so every object below belongs to the same scene build and
        // references can be filled in after the components are added.
        Engine::World::BuildScope scope;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject::Create("Localizer")->AddComponent<Localizer>();
        GameObject* sound = GameObject::Create("AudioManager");
        audio = sound->AddComponent<AudioManager>();
        audio->audioSource = sound->AddComponent<Engine::AudioSource>();
        audio->matchmakingDoneSound = Engine::AudioClip::CreateTone("done", 440, 0.2f);

        GameObject* canvas = GameObject::Create("GameCanvas");
        ui = canvas->AddComponent<GameUIManager>();
        results = canvas->AddComponent<RoundResultUI>();
        ballNotif = canvas->AddComponent<EquippedBallNotif>();
        notif = canvas->AddComponent<RoundNotif>();
        ui->menuObject = GameObject::Create("Menu");
        GameObject* hud = GameObject::Create("HUD");
        // The score panel is placed under this hidden object, so Score sits in an inactive branch,
        // as it does before the HUD is opened.
        hud->SetActive(false);
        ui->hudObject = hud;

        results->resultObject = GameObject::Create("Standings");
        results->resultObject->SetActive(false);
        // The rows are the first children of the standings and take indices 0 to 8. The cut line
        // follows at 9 and the timer at 10, the starting order that tests of the line's position
        // rely on.
        for (int i = 0; i < 9; ++i) {
            auto* row = Engine::UI::RectTransform::Create("Row" + std::to_string(i + 1),
                                                          results->resultObject->transform());
            row->gameObject()->AddComponent<Engine::UI::Image>();
            // These paths are the ones the standings tests read back, so they must be spelled the
            // same here and there.
            for (const char* path : {"PositionWrap/PositionTxt", "NameTxt", "ScoreTxt"})
                LabelAt(row->transform(), path);
            Engine::UI::RectTransform::Create("Avatar", row->transform())
                ->gameObject()
                ->AddComponent<Engine::UI::Image>();
            results->playerWraps.push_back(row->gameObject());
        }
        results->cutLine =
            Engine::UI::RectTransform::Create("CutLine", results->resultObject->transform())
                ->gameObject();
        results->qualifiedBG = "Qualified";
        results->eliminatedBG = "Eliminated";
        results->normalBG = "Normal";
        results->timerText = LabelAt(results->resultObject->transform(), "Timer");
        results->waitingForPlayersObject = GameObject::Create("Waiting");
        LabelAt(results->waitingForPlayersObject->transform(), "CountTxt");
        results->waitingForPlayersObject->SetActive(false);
        results->tipsObject = GameObject::Create("Tips");
        LabelAt(results->tipsObject->transform(), "Pro Tip Wrapper/Tip (content)");
        results->tipsObject->SetActive(false);

        GameObject* panel = GameObject::Create("ScorePanel");
        panel->transform()->SetParent(hud->transform());
        score = panel->AddComponent<Score>();
        score->scorePanel = panel;
        score->totalScoreText = LabelAt(panel->transform(), "Total");
        for (int b = 0; b < 3; ++b) {
            GameObject* block = GameObject::Create("Block" + std::to_string(b));
            block->transform()->SetParent(panel->transform());
            // Score addresses these children by index: 0 and 1 are the two block looks, 2 the
            // strike mark and 3 the spare mark. The label's holder is added afterwards so that it
            // cannot take one of those places.
            for (const char* child : {"Normal", "Extra", "StrikeMark", "SpareMark"})
                GameObject::Create(child)->transform()->SetParent(block->transform());
            LabelAt(block->transform(), "Bottom Block/Count Txt");
            score->scoreBlocks.push_back(block);
        }

        player = GameObject::Create("Player")->AddComponent<Player>();

        auto a = MakePack("A"), b = MakePack("B"), c = MakePack("C"), d = MakePack("D");
        for (int r = 0; r < 3; ++r) {
            auto league = std::make_shared<LeagueItem>();
            league->rank = r;
            league->name = std::string("League") + std::to_string(r);
            // The three leagues need 0, 100 and 200 trophies and use difficulty levels 2, 3 and 4,
            // so each rank can be told from its values.
            league->requiredTrophies = 100 * r;
            league->aiDifficultyLevel = 2 + r;
            league->mapBorder = "Border" + std::to_string(r);
            ladder.push_back(league);
        }
        // The lowest league has two packs and the others one each, with no pack shared, so a
        // chosen pack identifies its league.
        ladder[0]->mapPacks = {a, b};
        ladder[1]->mapPacks = {c};
        ladder[2]->mapPacks = {d};
        leagues = GameObject::Create("LeagueManager")->AddComponent<LeagueManager>();
        leagues->leagues = ladder;

        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RecordingRound>();
        multiplayer = rm->AddComponent<Multiplayer>();
        multiplayer->playerPrefab = {"TestParticipant"};
        lobby = rm->AddComponent<Lobby>();
        lobby->lobby = GameObject::Create("Lobby");
        lobby->lobby->SetActive(false);
        // Entry i of both lists stands for the same seat: a joining object shown at first and a
        // connected one, with a name label, that starts hidden.
        for (int i = 0; i < 9; ++i) {
            GameObject* joining = GameObject::Create("Joining" + std::to_string(i));
            joining->transform()->SetParent(lobby->lobby->transform());
            GameObject* filled = GameObject::Create("Connected" + std::to_string(i));
            filled->transform()->SetParent(lobby->lobby->transform());
            LabelAt(filled->transform(), "NameTxt");
            filled->SetActive(false);
            lobby->joiningPlayers.push_back(joining);
            lobby->connectedPlayers.push_back(filled);
        }
        lobby->onProgressText = LabelAt(lobby->lobby->transform(), "Progress");
        selector = rm->AddComponent<MapSelector>();
        selector->leagueManager = leagues;
        selector->mapSelectorUI = GameObject::Create("MapSelectorUI");
        selector->mapSelectorUI->SetActive(false);
        selector->content = GameObject::Create("Reel")->transform();
        // A prefab here is just the registered template's name, resolved to BuildCard when a card
        // is made.
        selector->mapPackUIPrefab = {"TestCard"};
        selector->numberOfMapPacks = 30;
        rm->AddComponent<PlayerLevel>();
        timer = rm->AddComponent<GameTimer>();

        picker = GameObject::Create("SkillPicker")->AddComponent<ScriptedSkillPicker>();
        round->skillPicker = picker;
        round->leagueManager = leagues;
        round->lanePrefab = {"TestLane"};
        round->classicMap = {"Classic.Map"};
        round->laneWidth = 10;
        // The final packs differ in name and size, five maps against two, so a test can tell which
        // one was used.
        auto finalPack = MakePack("Final", 5);
        auto finalClassic = MakePack("FinalClassic", 2);
        round->finalMapPack = finalPack;
        round->finalClassicMapPack = finalClassic;
        round->menuMap = GameObject::Create("MenuMap");
    }

    std::vector<ScriptedLane*> Lanes() const {
        std::vector<ScriptedLane*> out;
        // A lane of another type gives a null entry instead of being dropped, so positions still
        // match the round's own list. LaneOf checks for null for that reason.
        for (auto& lane : round->lanes) out.push_back(dynamic_cast<ScriptedLane*>(lane.Get()));
        return out;
    }
    // Searches by the id the lane plays, not by position, and returns null when no lane has it.
    ScriptedLane* LaneOf(int id) const {
        for (ScriptedLane* lane : Lanes())
            if (lane && lane->PlayedId() == id) return lane;
        return nullptr;
    }
};

// The SDK facade's calls of a match, in order, with the time they were made.
struct FacadeRecorder {
    struct Call {
        std::string what;
        float at = 0;
    };
    std::vector<Call> calls;
    // Callbacks of the interstitials held back. The test finishes one by calling it with the
    // result it wants.
    std::vector<std::function<void(bool)>> pendingInterstitials;
    // Completes interstitials at once with false (no ads module), or keeps them pending.
    bool holdInterstitials = false;

    // The callbacks placed in the global backends keep a pointer to this recorder, so it must stay
    // at the same address for as long as they can be called.
    void Install() {
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        b.gameStarted = [this](const std::string& level,
                               const Zantry::Moxel::EventContextProperties& context) {
            Add("OnGameStarted(" + level + "; " + Describe(context) + ")");
        };
        b.gameInteractable = [this] { Add("OnGameInteractable"); };
        b.showInterstitial = [this](std::function<void(bool)> done, bool ignore,
                                    const std::string& placement) {
            // The flag is written only when set, for example "ShowInterstitial(end, ignore)"
            // against "ShowInterstitial(end)".
            Add("ShowInterstitial(" + placement + (ignore ? ", ignore" : "") + ")");
            // Without holding, done(false) runs inside this call, so whatever the game does after
            // the ad happens before ShowInterstitial returns. Held, the game waits until the test
            // runs the stored callback.
            if (holdInterstitials)
                pendingInterstitials.push_back(std::move(done));
            else
                done(false);
        };
    }
    void Add(const std::string& what) { calls.push_back({what, Engine::Time::time()}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.what);
        return out;
    }
};

// A clean process with the SDK started, a fixed clock seed for the nickname draw (and so
// for the shared generator), and the facade's calls recorded.
class RoundTest : public ShellTesting::ShellTest {
protected:
    RoundTest() {
        // Clears any script left by the previous test, since the static object survives between
        // tests.
        Script() = {};
        PlayerName::Testing::SetLocalTicksSource([] { return int64_t{638400000000000000}; });
        // Installed before the SDK start finishes, so calls made during that step are recorded as
        // well.
        facade.Install();
        FinishSdkInit();
    }
    // The tick source is a global hook, so it is taken out again for tests that do not use this
    // fixture.
    ~RoundTest() override { PlayerName::Testing::SetLocalTicksSource(nullptr); }

    // Runs frames until pred() holds; returns the game time it took (or -1).
    template <class Pred>
    float TimeUntil(Pred pred, float limit = 120.0f) {
        // The condition is tested before the first step, so one that already holds gives 0. The
        // limit is in game seconds, and callers must check for -1 before using the result as a
        // duration.
        const float start = Engine::Time::time();
        while (!pred()) {
            if (Engine::Time::time() - start > limit) return -1;
            world.Step();
        }
        return Engine::Time::time() - start;
    }

    MatchScene scene;
    FacadeRecorder facade;
};

// The lane of a one-lane mode (lesson, training): records how it was set up and started.
class SoloModeLane : public ILaneDriver {
public:
    LaneSettings settings;
    std::vector<std::string> calls;
    // Settings are not stored here, so a mode that picks this overload shows both in the call list
    // and in a PlayedId of -1.
    void Init(const LaneSettings&, ISkillPicker*, RoundNotif*) override {
        calls.push_back("Init league");
    }
    void Init(const LaneSettings& s, ISkillPicker* picker, bool massLocked, bool autoReset,
              bool frames) override {
        settings = s;
        // Only the flags that are set add a word: a picker with autoReset alone gives "Init side
        // picker reset".
        calls.push_back(std::string("Init side") + (picker ? " picker" : "") +
                        (massLocked ? " locked" : "") + (autoReset ? " reset" : "") +
                        (frames ? " frames" : ""));
    }
    void StartPhase(int frames) override {
        calls.push_back("StartPhase " + std::to_string(frames));
    }
    void SetMapMack(const std::vector<Engine::Template>&) override {}
    void EliminatePlayer() override {}
    int PlayedId() const override { return settings.player ? settings.player->id : -1; }
};

// Registers a lane template made of a SoloModeLane and a participant template whose ball is
// a ScriptedBall.
inline void RegisterSoloModeTemplates(const std::string& lane, const std::string& participant) {
    // The name is captured by value because the factory runs later, when the caller's string may
    // be gone.
    Engine::Templates::Register(lane, [lane] {
        GameObject* go = GameObject::Create(lane);
        go->AddComponent<SoloModeLane>();
        return go;
    });
    Engine::Templates::Register(participant, [] {
        GameObject* go = GameObject::Create("Participant");
        GameObject::Create("Ball")->transform()->SetParent(go->transform());
        go->transform()->GetChild(0)->gameObject()->AddComponent<ScriptedBall>();
        return go;
    });
}

}  // namespace RoundTesting
