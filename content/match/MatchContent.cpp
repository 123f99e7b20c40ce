#include "content/match/MatchContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/LeagueManager.h"
#include "game/match/round/EquippedBallNotif.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/Lobby.h"
#include "game/match/round/MapSelector.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/RoundResultUI.h"
#include "game/match/round/Score.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/SkillTree.h"

namespace Content::Match {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

constexpr Color kPanel{0.16f, 0.22f, 0.45f, 0.95f};
constexpr Color kSlotEmpty{0.25f, 0.28f, 0.40f, 0.9f};
constexpr Color kSlotFilled{0.98f, 0.62f, 0.11f, 1};
constexpr Color kRow{0.12f, 0.16f, 0.32f, 0.95f};
constexpr Color kCut{0.9f, 0.2f, 0.2f, 1};

// The reel: 30 cards of kCardHeight; the viewport is sized so that the settle position
// puts card 22 in its middle: (1 - p)(30h - v) + v / 2 = 22.5h with p = 0.2072.
constexpr int kReelCards = 30;
constexpr float kCardHeight = 300;
constexpr float kSettle = MapSelector::kSettlePosition;
constexpr float kReelViewport = kCardHeight *
                                ((1 - kSettle) * kReelCards - (MapSelector::kChosenCard + 0.5f)) /
                                ((1 - kSettle) - 0.5f);

// Lanes stand side by side along the scene's right axis; the lane content's width fits in.
constexpr float kLaneWidth = 8;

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

// A box holding a label, the label at `path` ("A/B": a holder A with the label B).
Label* TextAt(Transform* parent, const std::string& holder, const std::string& name,
              const std::string& text, float fontSize) {
    return Text(name, Stretched(holder, parent)->transform(), text, fontSize);
}

// A pack card, by child index: 0 the pack's icon, 1 a holder of the name label, 2 the
// "new" badge, 3 an extra object (always hidden), 4 the league border.
GameObject* BuildMapPackCard() {
    RectTransform* card = RectTransform::Create("MapPackCard");
    card->SetSizeDelta({700, kCardHeight - 20});
    card->gameObject()->AddComponent<Image>()->color = kPanel;
    auto* element = card->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredHeight = kCardHeight;
    element->preferredWidth = 700;
    Box("Icon", card->transform(), {240, 240}, {-210, 0}, Color::white());
    RectTransform* name = RectTransform::Create("Name", card->transform());
    name->SetSizeDelta({400, 120});
    name->SetAnchoredPosition({120, 0});
    Text("Label", name->transform(), "", 48)->bold = true;
    RectTransform* badge = Box("New", card->transform(), {140, 60}, {270, 100}, kSlotFilled);
    Text("Text", badge->transform(), "NEW", 32)->bold = true;
    Box("Extra", card->transform(), {60, 60}, {-320, 110}, kSlotEmpty)
        ->gameObject()
        ->SetActive(false);
    RectTransform* border = Stretched("Border", card->transform());
    Image* frame = border->gameObject()->AddComponent<Image>();
    frame->color = Color(1, 1, 1, 0.25f);
    frame->raycastTarget = false;
    return card->gameObject();
}

void BuildLobby(Lobby* lobby, Transform* uiRoot) {
    RectTransform* root = Stretched("Lobby", uiRoot);
    lobby->lobby = root->gameObject();
    Text("Title", Box("Header", root->transform(), {900, 160}, {0, 760}, kPanel)->transform(),
         "MATCHMAKING", 64)
        ->bold = true;
    lobby->onProgressText =
        Text("Progress",
             Box("Status", root->transform(), {900, 120}, {0, -760}, kPanel)->transform(), "", 44);
    // Nine slots, three by three; slot 0 (the local player's) first.
    for (int i = 0; i < 9; ++i) {
        const Vector2 at{-300.0f + 300.0f * static_cast<float>(i % 3),
                         400.0f - 400.0f * static_cast<float>(i / 3)};
        RectTransform* joining = Box("JoiningSlot" + std::to_string(i + 1), root->transform(),
                                     {260, 340}, at, kSlotEmpty);
        Text("Text", joining->transform(), "...", 48);
        RectTransform* connected = Box("ConnectedSlot" + std::to_string(i + 1), root->transform(),
                                       {260, 340}, at, kSlotFilled);
        Text("NameTxt", connected->transform(), "", 36)->bold = true;
        connected->gameObject()->SetActive(false);
        lobby->joiningPlayers.push_back(joining->gameObject());
        lobby->connectedPlayers.push_back(connected->gameObject());
    }
    root->gameObject()->SetActive(false);
}

void BuildMapSelector(MapSelector* selector, Transform* uiRoot) {
    RectTransform* root = Stretched("MapSelector", uiRoot);
    selector->mapSelectorUI = root->gameObject();
    Text("Title", Box("Header", root->transform(), {900, 160}, {0, 860}, kPanel)->transform(),
         "MAP PACK", 64)
        ->bold = true;
    RectTransform* view = Box("Reel", root->transform(), {760, kReelViewport}, {0, 0}, kSlotEmpty);
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    scroll->inertia = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, kCardHeight * kReelCards});
    auto* layout = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->padding.left = 30;
    scroll->content = content;
    selector->scrollRect = scroll;
    selector->content = content->transform();
    selector->mapPackUIPrefab = {kMapPackCard};
    selector->numberOfMapPacks = kReelCards;
    // The mark in the reel's middle: the pack under it is the match's.
    Box("Marker", root->transform(), {800, 8}, {0, 0}, kSlotFilled);
    root->gameObject()->SetActive(false);
}

void BuildStandings(RoundResultUI* results, Transform* uiRoot) {
    RectTransform* root = Stretched("RoundResult", uiRoot);
    results->resultObject = root->gameObject();
    RectTransform* list = RectTransform::Create("Rows", root->transform());
    list->SetSizeDelta({900, 1300});
    list->SetAnchoredPosition({0, 100});
    auto* layout = list->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    for (int i = 0; i < 9; ++i) {
        RectTransform* row =
            Box("PlayerWrap" + std::to_string(i + 1), list->transform(), {900, 120}, {0, 0}, kRow);
        TextAt(row->transform(), "PositionWrap", "PositionTxt", std::to_string(i + 1), 48);
        Text("NameTxt", row->transform(), "", 44);
        Text("ScoreTxt", row->transform(), "0", 48)->alignment = Label::Alignment::MiddleRight;
        Box("Avatar", row->transform(), {100, 100}, {-380, 0}, Color::white());
        results->playerWraps.push_back(row->gameObject());
    }
    results->cutLine = Box("CutLine", list->transform(), {900, 8}, {0, 0}, kCut)->gameObject();
    results->qualifiedBG = "";
    results->eliminatedBG = "";
    results->normalBG = "";
    results->timerText =
        Text("TimerTxt",
             Box("Timer", root->transform(), {700, 120}, {0, -700}, kPanel)->transform(), "", 48);
    root->gameObject()->SetActive(false);

    RectTransform* waitingBG = Stretched("WaitingForPlayersBG", uiRoot);
    waitingBG->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.4f);
    waitingBG->gameObject()->SetActive(false);
    results->waitingForPlayersObjectBG = waitingBG->gameObject();
    RectTransform* waiting = Box("WaitingForPlayers", uiRoot, {600, 200}, {0, 200}, kPanel);
    Text("Title", waiting->transform(), "WAITING FOR PLAYERS", 40);
    Text("CountTxt", waiting->transform(), "", 56)->bold = true;
    waiting->gameObject()->SetActive(false);
    results->waitingForPlayersObject = waiting->gameObject();
    RectTransform* tips = Box("Tips", uiRoot, {900, 220}, {0, -400}, kPanel);
    TextAt(tips->transform(), "Pro Tip Wrapper", "Tip (content)", "", 40);
    tips->gameObject()->SetActive(false);
    results->tipsObject = tips->gameObject();
}

GameObject* Notice(const std::string& name, Transform* parent, const std::string& text, float y) {
    RectTransform* rt = Box(name, parent, {700, 200}, {0, y}, kSlotFilled);
    Text("Text", rt->transform(), text, 72)->bold = true;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

void BuildScorePanel(Score* score, GameObject* panel) {
    score->scorePanel = panel;
    RectTransform* root = RectTransform::Of(panel);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetSizeDelta({1000, 220});
    root->SetAnchoredPosition({0, -180});
    panel->AddComponent<Image>()->color = kPanel;
    const char* titles[3] = {"1", "2", "+"};
    for (int b = 0; b < 3; ++b) {
        RectTransform* block =
            RectTransform::Create("ScoreBlock" + std::to_string(b + 1), root->transform());
        block->SetSizeDelta({200, 180});
        block->SetAnchoredPosition({-350.0f + 230.0f * static_cast<float>(b), 0});
        Box("NormalLook", block->transform(), {200, 180}, {0, 0}, kRow);
        Box("ExtraShotLook", block->transform(), {200, 180}, {0, 0}, kSlotEmpty);
        Box("StrikeMark", block->transform(), {200, 180}, {0, 0}, kSlotFilled);
        Box("SpareMark", block->transform(), {200, 180}, {0, 0}, Color(0.3f, 0.72f, 1, 1));
        Text("Title", block->transform(), titles[b], 32);
        TextAt(block->transform(), "Bottom Block", "Count Txt", "0", 56)->bold = true;
        score->scoreBlocks.push_back(block->gameObject());
    }
    score->totalScoreText = Text(
        "TotalScoreTxt",
        Box("Total", root->transform(), {220, 180}, {380, 0}, kSlotFilled)->transform(), "0", 64);
    score->totalScoreText->bold = true;
    score->strikeNotification = Notice("StrikeNotification", root->transform(), "STRIKE!", -400);
    score->spareNotification = Notice("SpareNotification", root->transform(), "SPARE!", -400);
    score->ResetUI();
}

// The panels go just above the menu shell's black screen (standings over the dimmed
// scene) and below the loading wipe, which must cover them.
void PlaceAboveBlackScreen(GameUIManager* ui, Transform* uiRoot, Transform* first, int count) {
    if (!ui || !ui->background) return;
    Transform* black = ui->background->transform();
    if (black->parent() != uiRoot) return;
    const int start = black->GetSiblingIndex() + 1;
    // `first` and the count-1 objects after it were appended in order at the end.
    std::vector<Transform*> panels;
    const int at = first->GetSiblingIndex();
    for (int i = 0; i < count; ++i) panels.push_back(uiRoot->GetChild(at + i));
    for (int i = 0; i < count; ++i) panels[i]->SetSiblingIndex(start + i);
}

}  // namespace

void RegisterMatchContent() {
    Engine::Templates::Register(kMapPackCard, BuildMapPackCard);
}

MatchObjects BuildMatch(GameManager* hub, GameUIManager* ui, Transform* uiRoot) {
    MatchObjects out;
    auto assets = LeagueAssets::Default();

    // The ladder.
    out.leagueManager = GameObject::Create("LeagueManager")->AddComponent<LeagueManager>();
    out.leagueManager->leagues = assets->leagues;

    out.player = GameObject::Create("Player")->AddComponent<Player>();

    // The panels of the match, in drawing order.
    GameObject* canvas = ui ? ui->gameObject() : nullptr;
    const int panelsBefore = uiRoot ? uiRoot->childCount() : 0;

    GameObject* rm = GameObject::Create("RoundManager");
    RoundManager* round = rm->AddComponent<RoundManager>();
    out.round = round;
    auto* multiplayer = rm->AddComponent<Multiplayer>();
    multiplayer->playerPrefab = {kParticipant};
    auto* lobby = rm->AddComponent<Lobby>();
    auto* selector = rm->AddComponent<MapSelector>();
    selector->leagueManager = out.leagueManager;
    rm->AddComponent<PlayerLevel>();
    rm->AddComponent<SkillTree>();
    rm->AddComponent<Inventory>();
    rm->AddComponent<GameTimer>();

    if (uiRoot) {
        BuildLobby(lobby, uiRoot);
        BuildMapSelector(selector, uiRoot);
    }

    if (canvas) {
        auto* results = canvas->AddComponent<RoundResultUI>();
        results->uiManager = ui;
        auto* notif = canvas->AddComponent<RoundNotif>();
        canvas->AddComponent<EquippedBallNotif>();
        if (uiRoot) {
            BuildStandings(results, uiRoot);
            notif->extraLifeNotification =
                Notice("ExtraLifeNotification", uiRoot, "EXTRA LIFE!", 300);
        }
        round->roundResultUI = results;
        round->roundNotif = notif;
    }
    if (uiRoot) {
        const int added = uiRoot->childCount() - panelsBefore;
        if (added > 0) PlaceAboveBlackScreen(ui, uiRoot, uiRoot->GetChild(panelsBefore), added);
    }

    // The score panel lives in the in-game HUD.
    if (ui && ui->hudObject) {
        GameObject* panel =
            RectTransform::Create("ScorePanel", ui->hudObject->transform())->gameObject();
        out.score = panel->AddComponent<Score>();
        BuildScorePanel(out.score, panel);
        round->score = out.score;
    }

    // Designer values of the round.
    round->classicMap = {kClassicMap};
    round->finalMapPack = assets->FindMapPack(kFinalMapPack);
    round->finalClassicMapPack = assets->FindMapPack(kFinalClassicMapPack);
    round->lanePrefab = {kLaneTemplate};
    GameObject* first = GameObject::Create("LaneFirstPosition");
    first->transform()->SetParent(rm->transform(), false);
    round->laneFirstPosition = first->transform();
    round->laneWidth = kLaneWidth;
    for (int i = 0; i < 3; ++i) {
        GameObject* place = GameObject::Create("PodiumPosition" + std::to_string(i + 1));
        place->transform()->SetParent(rm->transform(), false);
        place->transform()->SetLocalPosition({(i == 0   ? 0.0f
                                               : i == 1 ? -1.5f
                                                        : 1.5f),
                                              i == 0 ? 1.0f : 0.5f, 70});
        round->podiumPositions.emplace_back(place->transform());
    }
    GameObject* defeat = GameObject::Create("DefeatPosition");
    defeat->transform()->SetParent(rm->transform(), false);
    defeat->transform()->SetLocalPosition({0, 0, 66});
    round->defeatPosition = defeat->transform();
    round->leagueManager = out.leagueManager;
    round->player = out.player;
    if (ui) round->uiManager = ui;

    if (hub) hub->roundManager = round;
    return out;
}

}  // namespace Content::Match
