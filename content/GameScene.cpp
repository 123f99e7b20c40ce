#include "content/GameScene.h"

#include <memory>
#include <string>

#include "content/ball/BallContent.h"
#include "content/lane/LaneContent.h"
#include "content/leagues/LeagueScreens.h"
#include "content/leagues/MenuBackdrop.h"
#include "content/match/MatchContent.h"
#include "content/menu/DuelContent.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuModes.h"
#include "content/menu/MenuWidgets.h"
#include "content/periphery/PeripheryContent.h"
#include "content/sidemodes/SideModesContent.h"
#include "content/tournament/TournamentScreens.h"
#include "content/tutorial/TutorialContent.h"
#include "content/visuals/VisualsContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/InputTrail.h"
#include "game/match/ball/visuals/EffectManager.h"
#include "game/match/modes/LeagueSelectUI.h"
#include "game/match/modes/TrainingModeManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSession.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/SafeAreaSetter.h"
#include "game/shell/VibrationManager.h"
#include "game/shell/economy/CharacterCreation.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/SkinManager.h"
#include "sdk/startup/ZantryMoxelPrefab.h"

namespace Content {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

constexpr Color kMenuBlue{0.11f, 0.16f, 0.33f, 1};
constexpr Color kDark{0.02f, 0.03f, 0.08f, 0.85f};
constexpr Color kPanel{0.16f, 0.22f, 0.45f, 0.95f};

RectTransform* Stretched(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

RectTransform* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 position,
                   Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    rt->gameObject()->AddComponent<Image>()->color = color;
    return rt;
}

Label* Text(const std::string& name, Transform* parent, const std::string& text, float fontSize) {
    RectTransform* rt = Stretched(name, parent);
    Label* label = rt->gameObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

// A full-screen background whose opacity the menu shell fades.
CanvasGroup* Background(const std::string& name, Transform* parent, Color color, bool shown) {
    RectTransform* rt = Stretched(name, parent);
    rt->gameObject()->AddComponent<Image>()->color = color;
    CanvasGroup* group = rt->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    rt->gameObject()->SetActive(shown);
    return group;
}

// A box that the shell grows from height 0 (tutorial message, step-done notice, tips).
GameObject* MessageBox(const std::string& name, Transform* parent, const std::string& text,
                       float y) {
    RectTransform* rt = Box(name, parent, {900, 220}, {0, y}, kPanel);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Text("Text", rt->transform(), text, 40);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// The HUD's way back to the menu, under the score panel on the right, for a mode that has
// no end of its own: it reloads the menu's scene.
GameObject* BuildMenuReturnButton(GameManager* hub, Transform* hud) {
    Engine::UI::Button* button = Content::Menu::Widgets::TextButton("MenuReturnButton", hud, "MENU",
                                                                    {240, 110}, {0, 0}, kPanel, 48);
    auto* rt = button->gameObject()->GetComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-150, -370});
    button->onClick.AddListener(
        Engine::Delegate<void()>::Bind(hub, &GameManager::LoadMenuSequence));
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
    return Engine::AudioClip::Load("Audio/" + name);
}

}  // namespace

void RegisterGameScene() {
    Content::Menu::RegisterMenuContent();
    Content::Leagues::RegisterLeagueContent();
    Content::Leagues::RegisterBackdropContent();
    Content::Match::RegisterMatchContent();
    Content::Lane::RegisterLaneContent();
    Content::Tutorial::RegisterTutorialContent();
    Content::Ball::RegisterBallContent();
    Content::Visuals::RegisterVisualsContent();
    Content::Ball::SetParticipantDecorator(&Content::Visuals::DecorateParticipant);
    Engine::SceneManager::RegisterScene(kGameScene, BuildGameScene);
    Content::Periphery::RegisterPhotoBoothScene();
}

void BuildGameScene() {
    // The SDK host at the scene root; it is kept across loads and a later copy removes itself.
    Zantry::Moxel::ZantryMoxelPrefab::Create();

    // The hub first: its creation shows the start loading panel and subscribes the
    // remote-setting fillers before any other object of the scene runs.
    GameManager* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The player state next: components read its fields from their own creation on.
    hub->playerInfos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();

    // ---- menu shell ----
    RectTransform* canvasRect = RectTransform::Create("GameCanvas");
    GameObject* canvasObject = canvasRect->gameObject();
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    auto* ui = canvasObject->AddComponent<GameUIManager>();
    auto* loading = canvasObject->AddComponent<LoadingScreen>();
    auto* creation = canvasObject->AddComponent<CharacterCreation>();
    auto* leagueSelect = canvasObject->AddComponent<LeagueSelectUI>();
    hub->uiManager = ui;
    hub->loadingScreen = loading;
    hub->characterCreation = creation;
    hub->leagueSelectUI = leagueSelect;

    RectTransform* safe = Stretched("SafeArea", canvasRect->transform());
    safe->gameObject()->AddComponent<SafeAreaSetter>()->canvas = canvas;
    Transform* root = safe->transform();

    ui->menuBackground = Content::Menu::BuildMenuBackground(root);
    ui->darkMenuBackground = Background("DarkMenuBackground", root, kDark, false);

    // Menu root: the home screen, the other tabs, the top and tab bars.
    RectTransform* menu = Stretched("Menu", root);
    ui->menuObject = menu->gameObject();
    Content::Menu::BuildMenu(hub, ui, canvasObject, menu->transform());
    Content::Leagues::BuildLeagueLadder(canvasObject, menu->transform());
    Content::Tournament::BuildTournament(canvasObject, menu->transform());

    RectTransform* hud = Stretched("HUD", root);
    hud->gameObject()->SetActive(false);
    ui->hudObject = hud->gameObject();
    Content::Leagues::BuildThrowBar(hud->transform());

    Content::Menu::BuildCharacterCreation(creation, canvasObject, root);
    hub->skinManager = creation->skinManager;
    Content::Menu::BuildMenuServices(hub, ui, canvasObject, root);

    Content::Leagues::BuildLeagueSelect(leagueSelect, root);

    // One banner per phase of a match.
    for (int phase = 0; phase < 3; ++phase) {
        RectTransform* banner =
            Box("PhaseBanner" + std::to_string(phase + 1), root, {900, 200}, {0, 300}, kPanel);
        Text("Text", banner->transform(), "PHASE " + std::to_string(phase + 1), 80)->bold = true;
        ui->phaseTransitions.push_back(banner->gameObject()->AddComponent<CanvasGroup>());
        banner->gameObject()->SetActive(false);
    }

    ui->tutorialMessage = MessageBox("TutorialMessage", root, "", 0);
    ui->tutorialValidStep = MessageBox("TutorialValidStep", root, "Well done!", 0);
    ui->proTips.push_back(
        MessageBox("ProTip1", root, "Swipe straight up for a centred throw.", 500));
    ui->proTips.push_back(
        MessageBox("ProTip2", root, "Curve your swipe to hook the ball into the pocket.", 500));
    ui->proTips.push_back(
        MessageBox("ProTip3", root, "Upgrade your balls to hit the pins harder.", 500));

    ui->background = Background("BlackScreen", root, Color::black(), false);

    // The loading wipe rests on screen at its authored position and slides in from the left.
    RectTransform* wipe = Box("LoadingWipe", root, {0, 0}, {0, 0}, kMenuBlue);
    wipe->SetAnchors({0, 0}, {1, 1});
    Text("Text", wipe->transform(), "LOADING", 72)->bold = true;
    wipe->gameObject()->SetActive(false);
    ui->loadingScreen = wipe->gameObject();

    // The start loading panel covers everything until the SDK has initialised.
    RectTransform* startPanel =
        Box("StartLoadingPanel", canvasRect->transform(), {0, 0}, {0, 0}, kMenuBlue);
    startPanel->SetAnchors({0, 0}, {1, 1});
    loading->loadingScreen = startPanel->gameObject();
    loading->loadingText = Text("LoadingText", startPanel->transform(), "LOADING", 72);

    // ---- services ----
    GameObject* audioObject = GameObject::Create("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->audioSource = audioObject->AddComponent<Engine::AudioSource>();
    audio->musicAudioSource = audioObject->AddComponent<Engine::AudioSource>();
    audio->knockSounds = {Clip("knock1"), Clip("knock2"), Clip("knock3")};
    audio->whooshSounds = {Clip("whoosh1"), Clip("whoosh2")};
    audio->ballImpactSound = Clip("ballImpact");
    audio->ballRollingSound = Clip("ballRolling");
    audio->strikeSound = Clip("strike");
    audio->spareSound = Clip("spare");
    audio->ambientSound = Clip("ambient");
    audio->selectorClicSound = Clip("selectorClic");
    audio->openingLootBoxSound = Clip("openingLootBox");
    audio->menuClicButtonSound = Clip("menuClicButton");
    audio->startGameSound = Clip("startGame");
    audio->matchmakingSound = Clip("matchmaking");
    audio->matchmakingDoneSound = Clip("matchmakingDone");

    GameObject::Create("VibrationManager")->AddComponent<VibrationManager>()->gameManager = hub;
    GameObject::Create("Localizer")->AddComponent<Localizer>()->stringTable = "Game";
    GameObject::Create("GameSession")->AddComponent<GameSession>();

    // ---- the match side the shell calls into ----
    const Content::Match::MatchObjects match = Content::Match::BuildMatch(hub, ui, root);
    Content::Menu::RaiseLootBoxScreens(root, "LoadingWipe");
    hub->player = match.player;
    hub->score = match.score;
    hub->multiplayer = match.multiplayer;
    hub->leagueManager = match.leagueManager;
    hub->tutorialManager = Content::Tutorial::BuildTutorial(ui, root, match.multiplayer);
    TrainingModeManager* training =
        Content::Menu::BuildTraining(ui, match.multiplayer, menu->transform());
    if (training) training->menuReturnButton = BuildMenuReturnButton(hub, hud->transform());
    Content::Menu::BuildMenuTutorials(
        hub, menu->transform(), match.round->GetComponent<PlayerLevel>(), match.leagueManager);
    Content::Menu::BuildDuel(root);
    if (match.round) match.round->menuMap = Content::Leagues::BuildMenuBackdrop();
    const Content::SideModes::SideModes sideModes =
        Content::SideModes::BuildSideModes(ui, match, root, menu->transform());
    Content::Menu::RaiseLootBoxScreens(root, "LoadingWipe");
    // Last, so the invitation, the console and the offline popup cover every other screen.
    Content::Periphery::BuildPeriphery(root, menu->transform()->Find("Home"), sideModes.hundredPins,
                                       sideModes.pinSurvival, match.leagueManager);

    GameObject* mainCamera = GameObject::Create("Main Camera");
    mainCamera->tag = "MainCamera";
    auto* mainView = mainCamera->AddComponent<Engine::Camera>();
    auto* rig = mainCamera->AddComponent<CameraMovement>();
    hub->cameraMovement = rig;
    Content::Visuals::BuildCameraRig(rig);
    // The menu opens on the home bowler, even while a menu tutorial holds the tab bar to
    // another tab (the home tab's camera move is then refused).
    for (const CameraPositionMap& shot : rig->cameraPositionMap)
        if (shot.preset == TargetPreset::MainMenu && shot.transform)
            mainCamera->transform()->SetPositionAndRotation(shot.transform->position(),
                                                            shot.transform->rotation());
    // The confetti falls over the podium, in front of the first lane's rack.
    hub->effectManager = Content::Visuals::BuildEffects(mainCamera->transform(), {0, 1, 67});

    // The touch reader and the finger trail look through the main camera; the opponents'
    // difficulty sits on the hub.
    hub->inputTrail = Content::Ball::BuildInput(mainView).inputTrail;
    hub->difficultySettings =
        Content::Ball::AddDifficultySettings(hub->gameObject(), match.leagueManager);

    // The hall's light: from above and behind the bowlers, a little from the left, so the
    // lanes, the pins and the bowlers are shaded rather than lit by the ambient alone.
    Content::Visuals::BuildHall(ui->hudObject.Get());
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<Engine::Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});

    // The menu character's camera. The menu bowlers stand in the hall and the main camera's
    // menu shots frame them, so it draws no layer of its own: with every layer it would draw
    // the whole scene a second time, from the origin, over the main camera's view.
    GameObject* skinCamera = GameObject::Create("SkinCamera");
    auto* skinView = skinCamera->AddComponent<Engine::Camera>();
    skinView->depth = 1;
    skinView->clearFlags = Engine::CameraClearFlags::Depth;
    skinView->cullingMask.value = 0;
    hub->SkinCamera = skinCamera;
    hub->ReflectionCamera = Content::Leagues::BuildReflectionCamera();

    GameObject* eventSystem = GameObject::Create("EventSystem");
    eventSystem->AddComponent<Engine::UI::EventSystem>();
    hub->eventSystem = eventSystem;
}

}  // namespace Content
