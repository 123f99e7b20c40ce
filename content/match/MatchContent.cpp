/*
 * Creates a match's objects in code and wires them to one another: the round manager with its
 * companion components, the UI panels, the HUD displays, the podium and the marker positions.
 * BuildMatch drives it all, calling one builder per panel or group of panels, and each builder
 * fills a component's fields with the objects it has just made. Many parts are addressed by child
 * index, so the order in which children are created is part of the contract. Most panels start
 * hidden. Missing UI arguments leave out the parts that need them. Once the panels exist, they are
 * moved as one block to their place in the drawing order.
 */
#include "content/match/MatchContent.h"

#include <algorithm>
#include <string>

#include "content/ads/AudioAdsContent.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/ball/visuals/Animate.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/EquippedBallNotif.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Lobby.h"
#include "game/match/round/MapSelector.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/RoundResultUI.h"
#include "game/match/round/Score.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/EconomyAssets.h"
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
// The standings rows' backgrounds: a plain row, and the local player's when still in or out.
constexpr const char* kRowNormal = "Match/RowNormal";
constexpr const char* kRowQualified = "Match/RowQualified";
constexpr const char* kRowEliminated = "Match/RowEliminated";
constexpr const char* kDefaultHead = "Portraits/Head";

// The reel: 30 cards of kCardHeight; the viewport is sized so that the settle position
// puts card 22 in its middle: (1 - p)(30h - v) + v / 2 = 22.5h with p = 0.2072.
constexpr int kReelCards = 30;
constexpr float kCardHeight = 300;
constexpr float kSettle = MapSelector::kSettlePosition;
// This is the equation above solved for v. With p = 0.2072 and card 22 it gives 300 * (23.784 -
// 22.5) / 0.2928, about 1316, so a little over four cards are in view. Changing the card count,
// the chosen card or the settle position changes the viewport's height, and the divisor stays
// positive only while the settle position is below 0.5.
constexpr float kReelViewport = kCardHeight *
                                ((1 - kSettle) * kReelCards - (MapSelector::kChosenCard + 0.5f)) /
                                ((1 - kSettle) - 0.5f);

// Lanes stand side by side along the scene's right axis; the lane content's width fits in.
constexpr float kLaneWidth = 8;

// Anchors in opposite corners with a zero size delta make the rect match its parent and follow it
// when the parent is resized. It draws nothing by itself; callers add an Image or use it as a
// plain holder.
RectTransform* Stretched(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

// Every box carries an Image, which is why callers can fetch it with GetComponent<Image>() and use
// it without a null check. Anchors and pivot are left at their defaults, so a caller that wants
// another alignment sets them afterwards.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 position,
                   Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    rt->gameObject()->AddComponent<Image>()->color = color;
    return rt;
}

// The label fills its parent and does not take raycasts, so a press on a button's caption reaches
// the button's image beneath. Weight and alignment are left to the caller through the returned
// pointer.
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

// Spans the parent's height from `left` (parent-centre units) over `width`.
void AsColumn(RectTransform* rt, float left, float width) {
    // Both anchors sit on the parent's vertical centre line and the pivot is on the rect's left
    // edge, so `left` is where the column begins. A left of -450 and a width of 90 cover -450 to
    // -360. The zero height delta leaves the height to the anchors.
    rt->SetAnchors({0.5f, 0}, {0.5f, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({width, 0});
    rt->SetAnchoredPosition({left, 0});
}

RectTransform* Column(const std::string& name, Transform* parent, float left, float width) {
    RectTransform* rt = RectTransform::Create(name, parent);
    AsColumn(rt, left, width);
    return rt;
}

// Spans the parent's width between two heights (shares of the parent's).
void AsLine(RectTransform* rt, float bottom, float top) {
    // Works through anchors alone, so the line keeps its share when the parent's size changes. A
    // bottom of 0.5 and a top of 1 take the upper half.
    rt->SetAnchors({0, bottom}, {1, top});
    rt->SetSizeDelta({0, 0});
}

// A pack card, by child index: 0 the pack's icon, 1 a holder of the name label, 2 the
// "new" badge, 3 an extra object (always hidden), 4 the league border.
GameObject* BuildMapPackCard() {
    // Registered as the template of the reel's cards and also called directly by BuildEndGame for
    // the promotion screen, so a change here shows in both. The children must be created in the
    // listed order, and a new part belongs after the border, or the indexes shift.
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
    // The object has no use on screen, yet it has to exist, because the border is expected at
    // index 4 behind it.
    Box("Extra", card->transform(), {60, 60}, {-320, 110}, kSlotEmpty)
        ->gameObject()
        ->SetActive(false);
    RectTransform* border = Stretched("Border", card->transform());
    Image* frame = border->gameObject()->AddComponent<Image>();
    frame->color = Color(1, 1, 1, 0.25f);
    // The frame covers the whole card and is drawn last, so it would otherwise take every press
    // meant for what lies below.
    frame->raycastTarget = false;
    return card->gameObject();
}

// Fills in the lobby component and leaves the panel hidden. Each of the nine places gets two boxes
// on the same spot, a waiting look and a connected look, and the lists joiningPlayers and
// connectedPlayers use the same index for the same place.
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
        // The remainder gives the column and the integer division the row, from the top left. Slot
        // 5 is column 2 of row 1 and lands at (300, 0); slot 8 lands at (300, -400).
        const Vector2 at{-300.0f + 300.0f * static_cast<float>(i % 3),
                         400.0f - 400.0f * static_cast<float>(i / 3)};
        RectTransform* joining = Box("JoiningSlot" + std::to_string(i + 1), root->transform(),
                                     {260, 340}, at, kSlotEmpty);
        Text("Text", joining->transform(), "...", 48);
        RectTransform* connected = Box("ConnectedSlot" + std::to_string(i + 1), root->transform(),
                                       {260, 340}, at, kSlotFilled);
        Text("NameTxt", connected->transform(), "", 36)->bold = true;
        // Only the connected look starts hidden, so the lobby opens with nine waiting slots.
        // Filling a place means switching both boxes, since they overlap exactly.
        connected->gameObject()->SetActive(false);
        lobby->joiningPlayers.push_back(joining->gameObject());
        lobby->connectedPlayers.push_back(connected->gameObject());
    }
    root->gameObject()->SetActive(false);
}

// Builds the frame of the reel but no cards: the selector receives the template's key, the number
// of cards and the content to put them under. That number and the content's height both come from
// kReelCards, and the viewport formula depends on it too.
void BuildMapSelector(MapSelector* selector, Transform* uiRoot) {
    RectTransform* root = Stretched("MapSelector", uiRoot);
    selector->mapSelectorUI = root->gameObject();
    Text("Title", Box("Header", root->transform(), {900, 160}, {0, 860}, kPanel)->transform(),
         "MAP PACK", 64)
        ->bold = true;
    RectTransform* view = Box("Reel", root->transform(), {760, kReelViewport}, {0, 0}, kSlotEmpty);
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    // The settle position was worked out for an exact scroll offset. Inertia would let the content
    // drift on after it had been set.
    scroll->inertia = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    // The content is anchored to the viewport's top edge with its pivot at the top, so it hangs
    // down from there. Its height is 300 * 30 = 9000, the 30h of the viewport formula.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, kCardHeight * kReelCards});
    auto* layout = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // A card is 700 wide in a viewport of 760, so 30 on the left centres it.
    layout->padding.left = 30;
    scroll->content = content;
    selector->scrollRect = scroll;
    selector->content = content->transform();
    selector->mapPackUIPrefab = {kMapPackCard};
    selector->numberOfMapPacks = kReelCards;
    // The marks either side of the reel's middle (clear of the cards' names): the pack
    // between them is the match's.
    RectTransform* marker = RectTransform::Create("Marker", root->transform());
    // The viewport reaches 380 to either side. The marks are 40 wide around 410, so they begin at
    // 390 and stay 10 clear of the reel.
    marker->SetSizeDelta({860, 24});
    Box("Left", marker->transform(), {40, 24}, {-410, 0}, kSlotFilled);
    Box("Right", marker->transform(), {40, 24}, {410, 0}, kSlotFilled);
    root->gameObject()->SetActive(false);
}

// Adds four siblings under the UI root: the standings, a dimming layer, the waiting box and the
// tips. The dimming layer comes before the waiting box so that it lies behind it. All four start
// hidden and are shown separately.
void BuildStandings(RoundResultUI* results, Transform* uiRoot) {
    RectTransform* root = Stretched("RoundResult", uiRoot);
    results->resultObject = root->gameObject();
    RectTransform* list = RectTransform::Create("Rows", root->transform());
    // Nine rows of 120 with gaps of 10 and the cut line of 8 need 9 * 130 + 8 = 1178, which fits
    // into the 1300.
    list->SetSizeDelta({900, 1300});
    list->SetAnchoredPosition({0, 100});
    auto* layout = list->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    for (int i = 0; i < 9; ++i) {
        // Left to right: rank, portrait, name, total, each in its own column.
        RectTransform* row = Box("PlayerWrap" + std::to_string(i + 1), list->transform(),
                                 {900, 120}, {0, 0}, Color::white());
        row->gameObject()->GetComponent<Image>()->sprite = kRowNormal;
        // The columns share a row that runs from -450 to 450: rank -450 to -360, portrait -350 to
        // -250, name -235 to 240, total 250 to 430. Widening one means moving its neighbours.
        RectTransform* rank = Column("PositionWrap", row->transform(), -450, 90);
        Text("PositionTxt", rank->transform(), std::to_string(i + 1), 48)->bold = true;
        // The looks carry no portrait, so the portrait's own image stays clear and a
        // default head shows in it.
        RectTransform* avatar =
            Box("Avatar", row->transform(), {100, 100}, {-300, 0}, Color(1, 1, 1, 0));
        Box("Head", avatar->transform(), {100, 100}, {0, 0}, Color::white())
            ->gameObject()
            ->GetComponent<Image>()
            ->sprite = kDefaultHead;
        Label* name = Text("NameTxt", row->transform(), "", 40);
        name->alignment = Label::Alignment::MiddleLeft;
        // The label was created stretched over the whole row, and this narrows it to its column.
        // The same is done for the total, so the two texts cannot run into each other's place.
        AsColumn(name->rectTransform(), -235, 475);
        Label* total = Text("ScoreTxt", row->transform(), "0", 48);
        total->alignment = Label::Alignment::MiddleRight;
        AsColumn(total->rectTransform(), 250, 180);
        results->playerWraps.push_back(row->gameObject());
    }
    // The line is a child of the same layout group as the rows, so its sibling index decides which
    // rows it separates. It starts as the last child, below row nine.
    results->cutLine = Box("CutLine", list->transform(), {900, 8}, {0, 0}, kCut)->gameObject();
    results->qualifiedBG = kRowQualified;
    results->eliminatedBG = kRowEliminated;
    results->normalBG = kRowNormal;
    results->timerText =
        Text("TimerTxt",
             Box("Timer", root->transform(), {700, 120}, {0, -700}, kPanel)->transform(), "", 48);
    root->gameObject()->SetActive(false);

    RectTransform* waitingBG = Stretched("WaitingForPlayersBG", uiRoot);
    // The dimming layer is its own object, so it has to be switched on and off together with the
    // waiting box.
    waitingBG->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.4f);
    waitingBG->gameObject()->SetActive(false);
    results->waitingForPlayersObjectBG = waitingBG->gameObject();
    // The title on the upper line, the count on the lower one.
    RectTransform* waiting = Box("WaitingForPlayers", uiRoot, {600, 220}, {0, 200}, kPanel);
    AsLine(Text("Title", waiting->transform(), "WAITING FOR PLAYERS", 40)->rectTransform(), 0.5f,
           1);
    Label* count = Text("CountTxt", waiting->transform(), "", 56);
    count->bold = true;
    AsLine(count->rectTransform(), 0, 0.5f);
    waiting->gameObject()->SetActive(false);
    results->waitingForPlayersObject = waiting->gameObject();
    RectTransform* tips = Box("Tips", uiRoot, {900, 220}, {0, -400}, kPanel);
    // The tip's label is reached by the path "Pro Tip Wrapper/Tip (content)". It starts empty, so
    // a text has to be set before the box is worth showing.
    TextAt(tips->transform(), "Pro Tip Wrapper", "Tip (content)", "", 40);
    tips->gameObject()->SetActive(false);
    results->tipsObject = tips->gameObject();
}

// A hidden banner for short announcements. The caller keeps the returned object and switches it
// on; the text is fixed when it is built.
GameObject* Notice(const std::string& name, Transform* parent, const std::string& text, float y) {
    RectTransform* rt = Box(name, parent, {700, 200}, {0, y}, kSlotFilled);
    Text("Text", rt->transform(), text, 72)->bold = true;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// A bowler's origin stands this far above its feet.
constexpr float kFigureOrigin = 0.5f;

// The podium on the first lane's deck, in front of its rack, facing the podium shots: the
// winner's block in the middle, the second's on the left, the third's on the right. Seen
// only, no colliders, and hidden until the final's presentation shows it.
GameObject* BuildPodium(Transform* parent, std::vector<Engine::Ref<Transform>>& places) {
    // The order of the steps is the order of finish, and the places are appended to the list in
    // that order, so index 0 is the winner. That holds only if the list comes in empty.
    struct Step {
        float x, height;
        Color colour;
    };
    // The blocks are 1.45 wide and 1.5 apart, which leaves a gap of 0.05 between neighbours.
    const Step steps[] = {{0, 0.8f, {0.95f, 0.75f, 0.2f, 1}},
                          {-1.5f, 0.5f, {0.75f, 0.78f, 0.85f, 1}},
                          {1.5f, 0.3f, {0.8f, 0.5f, 0.25f, 1}}};
    constexpr float kZ = 67, kWidth = 1.45f, kDepth = 1.4f;
    GameObject* podium = GameObject::Create("Podium");
    podium->transform()->SetParent(parent, false);
    for (int i = 0; i < 3; ++i) {
        const Step& step = steps[i];
        GameObject* block = GameObject::Create("PodiumBlock" + std::to_string(i + 1));
        block->transform()->SetParent(podium->transform(), false);
        // A box mesh is centred on its origin, so half the height puts the block's foot at 0. The
        // winner's block has its centre at 0.4 and its top at 0.8.
        block->transform()->SetLocalPosition({step.x, step.height / 2, kZ});
        block->AddComponent<Engine::MeshFilter>()->sharedMesh =
            Engine::Mesh::CreateBox({kWidth, step.height, kDepth});
        auto material = std::make_shared<Engine::Material>("Standard");
        material->SetColor(step.colour);
        block->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);

        GameObject* place = GameObject::Create("PodiumPosition" + std::to_string(i + 1));
        // The standing places hang on the parent and not on the podium, so hiding the podium does
        // not deactivate them or anything attached to them.
        place->transform()->SetParent(parent, false);
        // The block's top plus the figure's origin height puts the feet on the block: 0.8 + 0.5 =
        // 1.3 for the winner, 1.0 for the second and 0.8 for the third.
        place->transform()->SetLocalPosition({step.x, step.height + kFigureOrigin, kZ});
        place->transform()->SetLocalEulerAngles({0, 180, 0});
        places.emplace_back(place->transform());
    }
    podium->SetActive(false);
    return podium;
}

// Expects a panel that already has a RectTransform, as BuildMatch creates it. The panel is hung
// from the top centre of the HUD, and the turn timer and the skill icons are placed with its
// height in mind.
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
        // The blocks' centres are at -350, -120 and 110. The third ends at 210, which leaves room
        // for the total's box from 270 to 490 in a panel that reaches 500.
        block->SetAnchoredPosition({-350.0f + 230.0f * static_cast<float>(b), 0});
        // The four looks lie exactly on top of one another and are all active when built. They
        // have to come before the title and the count, or they would cover the texts.
        Box("NormalLook", block->transform(), {200, 180}, {0, 0}, kRow);
        Box("ExtraShotLook", block->transform(), {200, 180}, {0, 0}, kSlotEmpty);
        Box("StrikeMark", block->transform(), {200, 180}, {0, 0}, kSlotFilled);
        Box("SpareMark", block->transform(), {200, 180}, {0, 0}, Color(0.3f, 0.72f, 1, 1));
        // The frame's title at the top of its block, the pin count below it.
        Text("Title", block->transform(), titles[b], 32)->alignment = Label::Alignment::UpperCenter;
        // The count is wrapped in a holder, which gives the path "Bottom Block/Count Txt" under
        // the block. The label fills that holder and so the whole block, and the lower alignment
        // keeps it off the title.
        Label* count = TextAt(block->transform(), "Bottom Block", "Count Txt", "0", 56);
        count->bold = true;
        count->alignment = Label::Alignment::LowerCenter;
        // The block pops when its points change.
        block->gameObject()->AddComponent<Animate>()->animationType =
            AnimationType::ButtonAnimation;
        score->scoreBlocks.push_back(block->gameObject());
    }
    score->totalScoreText = Text(
        "TotalScoreTxt",
        Box("Total", root->transform(), {220, 180}, {380, 0}, kSlotFilled)->transform(), "0", 64);
    score->totalScoreText->bold = true;
    // Both banners have the same position, so only one of them can be read at a time. They are
    // children of the panel and vanish with it.
    score->strikeNotification = Notice("StrikeNotification", root->transform(), "STRIKE!", -400);
    score->spareNotification = Notice("SpareNotification", root->transform(), "SPARE!", -400);
    // This comes last, when the blocks, the total and both banners have been assigned to the
    // score.
    score->ResetUI();
}

// Returns its argument, so an object can be built, hidden and stored in one expression. Children
// may still be added to it afterwards.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// The box's own Image becomes the button's target graphic. No click handler is attached, so the
// caller adds a listener or stores the button for a component to use.
Engine::UI::Button* TextButton(const std::string& name, Transform* parent, Vector2 size,
                               Vector2 position, Color color, const std::string& text) {
    RectTransform* rt = Box(name, parent, size, position, color);
    Text("Text", rt->transform(), text, 44)->bold = true;
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = rt->gameObject()->GetComponent<Image>();
    return button;
}

// A podium slot, by child path: 0/0 the others' look, 0/1 the local player's look, 1/0 the
// name, 1/1 the total, 2 the "you" mark.
GameObject* BuildPodiumSlot(int place, Transform* parent, Vector2 position) {
    // The winner's slot is 80 taller than the others. BuildEndGame raises it by 40, so its lower
    // edge is at 40 - 180 = -140, level with the others at 0 - 140.
    const float height = place == 0 ? 360.0f : 280.0f;
    RectTransform* slot = RectTransform::Create("PodiumSlot" + std::to_string(place + 1), parent);
    slot->SetSizeDelta({300, height});
    slot->SetAnchoredPosition(position);
    RectTransform* look = Stretched("Look", slot->transform());
    Stretched("Other", look->transform())->gameObject()->AddComponent<Image>()->color = kRow;
    RectTransform* you = Stretched("You", look->transform());
    you->gameObject()->AddComponent<Image>()->color = kSlotFilled;
    // The local player's look lies over the others' look and covers it fully, so showing it is
    // enough; the look below may stay on.
    you->gameObject()->SetActive(false);
    RectTransform* texts = Stretched("Texts", slot->transform());
    Label* name = Text("NameTxt", texts->transform(), "", 36);
    // The name is anchored to the slot's top edge. At 80 high and 50 up it spans 10 to 90 above
    // that edge, outside the slot.
    name->rectTransform()->SetAnchors({0, 1}, {1, 1});
    name->rectTransform()->SetSizeDelta({0, 80});
    name->rectTransform()->SetAnchoredPosition({0, 50});
    Label* total = Text("ScoreTxt", texts->transform(), "0", 64);
    total->bold = true;
    // The mark's centre is 40 below the slot's lower edge. For the winner that is -220 within a
    // slot raised by 40, for the others -180, so the marks line up as well.
    Hidden(Box("YouMark", slot->transform(), {120, 50}, {0, -height / 2 - 40}, kSlotFilled)
               ->gameObject());
    // Index 2 is the mark made just above, after the looks and the texts. A child inserted before
    // it would send this label to the wrong object.
    Text("Text", slot->transform()->GetChild(2), "YOU", 32)->bold = true;
    return slot->gameObject();
}

// The end of a league or tournament match, with its follow-up screens. Bonus buttons are
// named "<type>_RV" so that the placement reported when one is shown is the one its video
// asks for.
EndGameUI* BuildEndGame(GameObject* host, Transform* uiRoot, int promotionCards) {
    // Puts the component on the host and its screens under one root. That root stays active while
    // its six direct children start hidden, so the component can show each screen by itself.
    // promotionCards is the number of pack cards to prepare, and BuildMatch passes the largest
    // count of any league.
    EndGameUI* end = host->AddComponent<EndGameUI>();
    RectTransform* root = Stretched("EndGame", uiRoot);

    // Siblings are drawn in creation order: background, gradients, the recap panel, then the
    // promotion's background and its content. The promotion therefore covers the recap when both
    // are active.
    RectTransform* background = Stretched("EndGameBackground", root->transform());
    background->gameObject()->AddComponent<Image>()->color = Color(0.05f, 0.07f, 0.16f, 0.96f);
    end->backgroundUI = Hidden(background->gameObject());
    RectTransform* gradients = Stretched("Gradients", root->transform());
    gradients->gameObject()->AddComponent<Image>()->color = Color(0.3f, 0.4f, 0.9f, 0.25f);
    end->gradients = Hidden(gradients->gameObject());
    RectTransform* panel = Stretched("EndGamePanel", root->transform());
    end->endGamePanel = Hidden(panel->gameObject());

    // The recap: rank, podium, experience, rewards and the buttons.
    RectTransform* recap = Stretched("Recap", panel->transform());
    recap->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.35f);
    recap->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // The recap is hidden inside a panel that is hidden too, so both have to be switched on before
    // anything shows.
    end->endGameRecapUI = Hidden(recap->gameObject());
    Transform* r = recap->transform();

    // Three backdrops in different colours share one place behind the rank badge. They are made
    // before the badges and the podium so that they lie beneath them.
    end->greenCircles =
        Hidden(Box("GreenCircles", r, {640, 640}, {0, 560}, Color(0.2f, 0.8f, 0.35f, 0.35f))
                   ->gameObject());
    end->redCircles = Hidden(
        Box("RedCircles", r, {640, 640}, {0, 560}, Color(0.9f, 0.2f, 0.2f, 0.35f))->gameObject());
    end->orangeCircles =
        Hidden(Box("OrangeCircles", r, {640, 640}, {0, 560}, Color(0.98f, 0.62f, 0.11f, 0.35f))
                   ->gameObject());
    // Round, from the menu's sprite source.
    for (GameObject* circles :
         {end->greenCircles.Get(), end->redCircles.Get(), end->orangeCircles.Get()})
        circles->GetComponent<Image>()->sprite = "UI/Circle";
    // All nine badges are stacked on the same spot and hidden, so exactly the wanted one should be
    // shown. ranks[i] belongs to rank i + 1: ranks[0] reads "#1".
    for (int i = 0; i < 9; ++i) {
        RectTransform* badge =
            Box("Rank" + std::to_string(i + 1), r, {220, 220}, {0, 830}, kSlotFilled);
        Text("Text", badge->transform(), "#" + std::to_string(i + 1), 96)->bold = true;
        end->ranks.emplace_back(Hidden(badge->gameObject()));
    }

    RectTransform* podium = RectTransform::Create("Podium", r);
    podium->SetSizeDelta({1000, 500});
    podium->SetAnchoredPosition({0, 330});
    // The slots are appended in order of finish: the winner in the middle, the second on the left,
    // the third on the right. The index in the list is the place minus one.
    end->podiumSlots.emplace_back(BuildPodiumSlot(0, podium->transform(), {0, 40}));
    end->podiumSlots.emplace_back(BuildPodiumSlot(1, podium->transform(), {-330, 0}));
    end->podiumSlots.emplace_back(BuildPodiumSlot(2, podium->transform(), {330, 0}));
    end->podiumPanel = Hidden(podium->gameObject());
    // The rank label at 1/1/1.
    RectTransform* noPodium = Box("NoPodium", r, {700, 300}, {0, 330}, kPanel);
    Text("Title", noPodium->transform(), "YOUR RANK", 44)->alignment =
        Label::Alignment::UpperCenter;
    RectTransform* rankBadge = Stretched("RankBadge", noPodium->transform());
    // The empty Frame and the empty Icon below draw nothing. They hold index 0 in their parents,
    // which puts the holder and the rank label at index 1.
    Stretched("Frame", rankBadge->transform());
    RectTransform* holder = Stretched("Holder", rankBadge->transform());
    Stretched("Icon", holder->transform());
    Label* rankText = Text("RankTxt", holder->transform(), "", 120);
    rankText->bold = true;
    rankText->alignment = Label::Alignment::LowerCenter;
    end->noPodiumPanel = Hidden(noPodium->gameObject());

    // Experience.
    RectTransform* progression = Box("LevelProgression", r, {900, 220}, {0, -20}, kPanel);
    progression->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    end->levelProgressionUI = Hidden(progression->gameObject());
    Transform* pr = progression->transform();
    RectTransform* levelBadge = Box("LevelBadge", pr, {160, 160}, {-350, 0}, kSlotFilled);
    end->levelbadgeText = Text("LevelTxt", levelBadge->transform(), "1", 72);
    end->levelbadgeText->bold = true;
    RectTransform* bar = Box("ProgressBar", pr, {560, 50}, {60, -30}, kSlotEmpty);
    RectTransform* fill = Box("Fill", bar->transform(), {560, 50}, {0, 0}, kSlotFilled);
    fill->SetAnchors({0, 0}, {1, 1});
    // The box was made 560 by 50, and with stretched anchors a size delta is added to the parent's
    // size. Without this reset the fill would stand out of the bar on all sides.
    fill->SetSizeDelta({0, 0});
    auto* slider = bar->gameObject()->AddComponent<Engine::UI::Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);  // a display, not an input
    end->levelProgressionSlider = slider;
    RectTransform* amounts = RectTransform::Create("Amounts", pr);
    amounts->SetSizeDelta({560, 70});
    amounts->SetAnchoredPosition({60, 45});
    // The gained and the total amount share one row, one aligned to the left and the other to the
    // right, so very long numbers would meet in the middle.
    end->levelProgressionExperienceText = Text("ProgressTxt", amounts->transform(), "0", 44);
    end->levelProgressionExperienceText->alignment = Label::Alignment::MiddleLeft;
    end->levelTotalExperienceText = Text("TotalTxt", amounts->transform(), "0", 44);
    end->levelTotalExperienceText->alignment = Label::Alignment::MiddleRight;
    RectTransform* levelUp = Box("LevelUp", pr, {300, 70}, {60, 140}, kSlotFilled);
    Text("Text", levelUp->transform(), "LEVEL UP!", 44)->bold = true;
    end->levelUpNotification = Hidden(levelUp->gameObject());
    RectTransform* levelProgress = RectTransform::Create("LevelProgress", pr);
    levelProgress->SetSizeDelta({300, 70});
    levelProgress->SetAnchoredPosition({60, 140});
    Text("Text", levelProgress->transform(), "EXPERIENCE", 40);
    // This caption starts visible while the level-up notice in the same place starts hidden.
    // Showing one calls for hiding the other.
    end->levelProgressNotification = levelProgress->gameObject();
    RectTransform* points = Box("SkillPoints", pr, {160, 80}, {380, 140}, kSlotFilled);
    Text("Text", points->transform(), "+1 SP", 40)->bold = true;
    end->skillPointsObject = Hidden(points->gameObject());

    // Rewards.
    RectTransform* rewards = Box("Rewards", r, {900, 200}, {0, -290}, kPanel);
    // The tournament panel further down has the same size and position, so a match end shows
    // either the rewards or the stage result there.
    end->rewardsWrap = Hidden(rewards->gameObject());
    RectTransform* coins = Box("Coins", rewards->transform(), {400, 160}, {-215, 0}, kRow);
    Text("Title", coins->transform(), "COINS", 32)->alignment = Label::Alignment::UpperCenter;
    end->coinsText = Text("CoinsTxt", coins->transform(), "", 64);
    end->coinsText->bold = true;
    end->coinsText->alignment = Label::Alignment::LowerCenter;
    RectTransform* trophies = Box("Trophies", rewards->transform(), {400, 160}, {215, 0}, kRow);
    Text("Title", trophies->transform(), "TROPHIES", 32)->alignment = Label::Alignment::UpperCenter;
    end->trophyText = Text("TrophyTxt", trophies->transform(), "", 64);
    end->trophyText->bold = true;
    end->trophyText->alignment = Label::Alignment::LowerCenter;
    RectTransform* pointsRecap = Box("SkillPointsRecap", r, {300, 70}, {0, -430}, kSlotFilled);
    Text("Text", pointsRecap->transform(), "+1 SKILL POINT", 36)->bold = true;
    end->skillPointsRecapObject = Hidden(pointsRecap->gameObject());

    // One bonus of each kind in each set; the match end draws one of its set.
    Engine::Ref<EndGameUI> screen(end);
    // The first string of a pair is the bonus type, which goes into the button's name and to
    // ButtonBonusRV. The second is only the caption, so it can be reworded freely while the type
    // cannot.
    const char* kinds[3][2] = {
        {"coins", "COINS x2"}, {"trophies", "TROPHIES x2"}, {"skillpoints", "+1 SKILL POINT"}};
    // Two sets of three kinds make six buttons, the first set for a win and the second for a loss.
    // They all share one spot and start hidden. Names repeat across the sets, so a button is
    // identified by its list and not by its name.
    for (int set = 0; set < 2; ++set) {
        for (const auto& kind : kinds) {
            // The type is copied into a string because the listener outlives this loop and the
            // local table. The listener captures that string by value.
            const std::string type = kind[0];
            Engine::UI::Button* button =
                TextButton(type + "_RV", r, {700, 150}, {0, -580}, Color(0.2f, 0.75f, 0.3f, 1),
                           std::string("WATCH: ") + kind[1]);
            // The handler holds a Ref to the screen and tests it before the call, so a press after
            // the screen is gone does nothing. The delegate is keyed with the screen's own
            // pointer.
            button->onClick.AddListener(Engine::Delegate<void()>::Keyed(
                static_cast<const Engine::Object*>(end), [screen, type] {
                    if (screen) screen->ButtonBonusRV(type);
                }));
            (set == 0 ? end->rvButtonsWin : end->rvButtonsLose)
                .emplace_back(Hidden(button->gameObject()));
        }
    }
    // Skip and next occupy the same place and both start hidden, so they take turns.
    end->skipButton = TextButton("SkipButton", r, {500, 130}, {0, -780}, kRow, "CONTINUE");
    end->skipButton->gameObject()->SetActive(false);
    end->nextButton = TextButton("NextButton", r, {500, 130}, {0, -780}, kSlotFilled, "NEXT");
    end->nextButton->gameObject()->SetActive(false);

    // The two results are children 0 (cleared) and 1 (not cleared), each hidden in a hidden
    // parent. Showing one takes two steps: the panel and the child.
    RectTransform* tournament = RectTransform::Create("TournamentPanel", r);
    tournament->SetSizeDelta({900, 200});
    tournament->SetAnchoredPosition({0, -290});
    Text("Text",
         Hidden(Box("Qualified", tournament->transform(), {900, 200}, {0, 0}, kSlotFilled)
                    ->gameObject())
             ->transform(),
         "STAGE CLEARED", 56)
        ->bold = true;
    Text(
        "Text",
        Hidden(Box("NotQualified", tournament->transform(), {900, 200}, {0, 0}, kCut)->gameObject())
            ->transform(),
        "TRY AGAIN", 56)
        ->bold = true;
    end->tournamentPanel = Hidden(tournament->gameObject());

    // The league promotion, with a card per pack of the new league.
    RectTransform* promotionBackground = Stretched("LeaguePromotionBackground", root->transform());
    promotionBackground->gameObject()->AddComponent<Image>()->color = Color(0.05f, 0.07f, 0.16f, 1);
    end->leaguePromotionBackground = Hidden(promotionBackground->gameObject());
    RectTransform* promotion = Stretched("LeaguePromotion", root->transform());
    end->leaguePromotionUIV2 = Hidden(promotion->gameObject());
    Transform* pm = promotion->transform();
    Text("Title", Box("Header", pm, {900, 160}, {0, 800}, kPanel)->transform(), "NEW LEAGUE!", 64)
        ->bold = true;
    RectTransform* iconBackground = Box("LeagueIconBackground", pm, {420, 420}, {0, 450}, kPanel);
    end->leagueIconBackgroundV2 = iconBackground->gameObject()->GetComponent<Image>();
    end->leagueIconV2 =
        Box("LeagueIcon", iconBackground->transform(), {320, 320}, {0, 0}, Color::white())
            ->gameObject()
            ->GetComponent<Image>();
    end->leagueNameTextV2 =
        Text("LeagueName", Box("Name", pm, {900, 120}, {0, 160}, kRow)->transform(), "", 56);
    end->leagueNameTextV2->bold = true;
    RectTransform* cards = RectTransform::Create("MapPacks", pm);
    // The list's height follows the number of cards, at 300 for each: three cards give 900.
    cards->SetSizeDelta({700, kCardHeight * static_cast<float>(promotionCards)});
    cards->SetAnchoredPosition({0, -250});
    auto* cardLayout = cards->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    cardLayout->childControlWidth = false;
    cardLayout->childControlHeight = false;
    // All cards are made in advance and hidden, so a league with fewer packs than the maximum can
    // leave the rest hidden. leaguePromotionMapBlocks[j] is the card in row j.
    for (int j = 0; j < promotionCards; ++j) {
        GameObject* card = BuildMapPackCard();
        card->transform()->SetParent(cards->transform(), false);
        end->leaguePromotionMapBlocks.emplace_back(Hidden(card));
    }
    end->leaguePromotionButtonV2 =
        TextButton("ContinueButton", pm, {500, 130}, {0, -780}, kSlotFilled, "CONTINUE");
    // The earlier promotion panel stays hidden.
    RectTransform* oldPromotion = Stretched("LeaguePromotionOld", root->transform());
    // The older fields still get real objects, a name, an icon and a button, so code that touches
    // them finds something there.
    end->leaguePromotionUI = Hidden(oldPromotion->gameObject());
    end->leagueNameText = Text("LeagueName", oldPromotion->transform(), "", 56);
    end->leagueIcon =
        Box("LeagueIcon", oldPromotion->transform(), {320, 320}, {0, 300}, Color::white())
            ->gameObject()
            ->GetComponent<Image>();
    end->leaguePromotionButton = TextButton("ContinueButton", oldPromotion->transform(), {500, 130},
                                            {0, -780}, kSlotFilled, "CONTINUE");
    return end;
}

// The notice of the next ball, slid in from the right edge of the HUD. Under its first
// child's first child: the rarity badges of Common, Rare, Mythic and Tournament.
void BuildBallNotice(EquippedBallNotif* notif, Transform* hud) {
    // Anchor and pivot are both at the middle of the right edge, so an anchored x of 0 puts the
    // notice flush with the screen's edge, and moving it right by its width of 420 takes it out of
    // view.
    RectTransform* notice = Box("EquippedBallNotif", hud, {420, 150}, {0, 0}, kPanel);
    notice->SetAnchors({1, 0.5f}, {1, 0.5f});
    notice->SetPivot({1, 0.5f});
    // The frame has to be the first child, and the badges' holder the first child of the frame.
    // The badges then follow in the order of the names.
    RectTransform* frame = Stretched("Frame", notice->transform());
    RectTransform* badges = Stretched("Rarity", frame->transform());
    const Color rarityColors[4] = {Color(0.7f, 0.7f, 0.7f, 1), Color(0.3f, 0.72f, 1, 1),
                                   Color(0.75f, 0.35f, 1, 1), Color(0.98f, 0.62f, 0.11f, 1)};
    const char* rarityNames[4] = {"Common", "Rare", "Mythic", "Tournament"};
    // A badge is a strip 20 wide around -200, on the left edge of a notice that begins at -210.
    // All four overlap, and one is shown.
    for (int i = 0; i < 4; ++i)
        Hidden(Box(rarityNames[i], badges->transform(), {20, 150}, {-200, 0}, rarityColors[i])
                   ->gameObject());
    notif->ballPreviewImage =
        Box("BallPreview", notice->transform(), {120, 120}, {-130, 0}, Color::white())
            ->gameObject()
            ->GetComponent<Image>();
    RectTransform* texts = RectTransform::Create("Texts", notice->transform());
    texts->SetSizeDelta({240, 130});
    texts->SetAnchoredPosition({60, 0});
    RectTransform* levelRow = Stretched("Level", texts->transform());
    // The level takes the upper half of the text area and the impact the lower half, both through
    // anchors.
    levelRow->SetAnchors({0, 0.5f}, {1, 1});
    notif->ballLevelText = Text("LevelTxt", levelRow->transform(), "", 36);
    notif->ballLevelText->bold = true;
    RectTransform* impactRow = Stretched("Impact", texts->transform());
    impactRow->SetAnchors({0, 0}, {1, 0.5f});
    notif->impactLevelText = Text("ImpactTxt", impactRow->transform(), "", 32);
    // The component is given the RectTransform and not the GameObject, as it is the rect that is
    // moved for the slide.
    notif->equippedBallNotif = notice;
    notice->gameObject()->SetActive(false);
}

// The turn timer's display in the HUD, under the score panel: a ring that empties with the
// time left around the seconds; and its time-out notice in the middle of the screen.
void BuildTurnTimer(GameTimer* timer, Transform* hud) {
    // Three layers are stacked in creation order: a plain back, the ring and the face. The face is
    // 130 wide over a ring of 170, so a rim of 20 stays visible.
    RectTransform* display = RectTransform::Create("TurnTimer", hud);
    display->SetAnchors({0.5f, 1}, {0.5f, 1});
    display->SetSizeDelta({170, 170});
    display->SetAnchoredPosition({0, -400});
    display->gameObject()->AddComponent<Animate>();
    Image* back = Stretched("Back", display->transform())->gameObject()->AddComponent<Image>();
    back->color = kPanel;
    // Raycasts are switched off on every image of the display and on the time-out notice, so none
    // of them takes a press meant for the game.
    back->raycastTarget = false;
    Image* ring = Stretched("Ring", display->transform())->gameObject()->AddComponent<Image>();
    ring->color = kSlotFilled;
    // The filled type lets the image be drawn in part, and the radial method makes it shrink
    // around the centre like a clock.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->raycastTarget = false;
    RectTransform* face = Box("Face", display->transform(), {130, 130}, {0, 0}, kRow);
    face->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Label* text = Text("TimerTxt", face->transform(), "15", 64);
    text->bold = true;
    timer->timerUI = Hidden(display->gameObject());
    timer->timerText = text;
    timer->timerCircularSlider = ring;
    // The notice hangs on the HUD and not on the display, so it can appear while the display is
    // hidden.
    RectTransform* notice = Box("TimesOutNotif", hud, {700, 200}, {0, 0}, kCut);
    notice->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Text("Text", notice->transform(), "TIME'S UP!", 72)->bold = true;
    timer->timesoutNotif = Hidden(notice->gameObject());
}

// The skill choice before a match: one slot per active skill, the places of the picks, the
// skip button; and the picked skills' icons in the HUD. A slot, by child index: 0 its frame
// in the skill's colour and 6 the "PICK" mark (shown when it can be picked), 2 a grey cover
// and 7 the "LOCKED" mark (shown when it cannot), 1 the icon, 3 the name, 4 and 5 trims.
SkillPicker* BuildSkillPicker(GameObject* host, Transform* uiRoot, Transform* hud,
                              SkillTree* tree) {
    // Creates one slot for each choice, two places for the picks and, if there is a HUD, two icons
    // there. The skill tree is passed in because it lives on the round manager's object while the
    // picker sits on the host.
    SkillPicker* picker = host->AddComponent<SkillPicker>();
    picker->skillTree = tree;
    picker->tournamentLockedSkillIds = {kTournamentLockedSkillIds.begin(),
                                        kTournamentLockedSkillIds.end()};

    RectTransform* background = Stretched("SkillPickerBackground", uiRoot);
    background->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    picker->panelBackground = Hidden(background->gameObject());
    RectTransform* panel = Box("SkillPicker", uiRoot, {1000, 1560}, {0, 0}, kPanel);
    picker->skillPickerPanel = Hidden(panel->gameObject());
    Transform* p = panel->transform();
    Text("Title", Box("Header", p, {1000, 140}, {0, 710}, kRow)->transform(), "CHOOSE A SKILL", 60)
        ->bold = true;

    RectTransform* slots = RectTransform::Create("Slots", p);
    slots->SetSizeDelta({960, 1080});
    slots->SetAnchoredPosition({0, 80});
    int n = 0;
    for (const auto& skill : EconomyAssets::Default()->skills) {
        // Empty entries and passive skills are left out. The position depends on n, which counts
        // only the slots made, so a skipped skill leaves no hole in the grid.
        if (!skill || skill->isPassive) continue;
        // Three columns are 310 apart and the rows 270 apart: n = 4 gives (0, 135). The area of
        // 1080 holds four rows, so a thirteenth active skill would fall below it.
        const Vector2 at{-310.0f + 310.0f * static_cast<float>(n % 3),
                         405.0f - 270.0f * static_cast<float>(n / 3)};
        ++n;
        RectTransform* slot = Box("SkillSlot", slots->transform(), {290, 250}, at, kRow);
        slot->gameObject()->name = "SkillSlot";
        GameObject* go = slot->gameObject();
        // The children are created in the order of the indexes listed above, and that is also the
        // drawing order: the grey cover dims the frame and the icon, while the name, the trims and
        // the marks stay clear on top.
        Box("Frame", slot->transform(), {290, 250}, {0, 0}, skill->color);
        Image* icon = Box("Icon", slot->transform(), {120, 120}, {0, 30}, Color::white())
                          ->gameObject()
                          ->GetComponent<Image>();
        icon->sprite = skill->icon;
        Box("Greyed", slot->transform(), {290, 250}, {0, 0}, Color(0.35f, 0.36f, 0.4f, 0.85f));
        Label* name = Text("Name", slot->transform(), Engine::EnumToString(skill->type), 36);
        name->bold = true;
        name->alignment = Label::Alignment::LowerCenter;
        Box("TrimTop", slot->transform(), {290, 6}, {0, 122}, Color(1, 1, 1, 0.3f))
            ->gameObject()
            ->GetComponent<Image>()
            ->raycastTarget = false;
        Box("TrimBottom", slot->transform(), {290, 6}, {0, -122}, Color(0, 0, 0, 0.3f))
            ->gameObject()
            ->GetComponent<Image>()
            ->raycastTarget = false;
        // The two marks overlap and both are active when built, so the state of a slot has to be
        // set before the panel is shown.
        Text("Pick",
             Box("PickMark", slot->transform(), {120, 44}, {0, 100}, kSlotFilled)->transform(),
             "PICK", 28)
            ->bold = true;
        Text("Lock",
             Box("LockMark", slot->transform(), {160, 44}, {0, 100}, kSlotEmpty)->transform(),
             "LOCKED", 28);
        auto* button = go->AddComponent<Engine::UI::Button>();
        button->targetGraphic = go->GetComponent<Image>();
        // The button starts switched off, so a slot cannot be pressed until it has been enabled.
        button->SetInteractable(false);
        go->AddComponent<Animate>();
        // Each entry ties the skill to its slot object, so the slots can be handled without
        // relying on their names, which are all alike.
        picker->skillSlots.push_back({skill, go});
    }

    // The places of the picks: 0 the skill, 1 open, 2 locked.
    for (int i = 0; i < 2; ++i) {
        // Each place gets its three looks in a fixed order, and they cover one another. Skill and
        // open start hidden, so a new place shows as locked.
        RectTransform* place = RectTransform::Create("PickedSlot" + std::to_string(i + 1), p);
        place->SetSizeDelta({160, 160});
        place->SetAnchoredPosition({-100.0f + 200.0f * static_cast<float>(i), -560});
        RectTransform* skill = Box("Skill", place->transform(), {160, 160}, {0, 0}, kSlotFilled);
        // The tint is child 0 and the icon child 1 of the skill look. The icons in the HUD further
        // down use the same order.
        Box("Tint", skill->transform(), {140, 140}, {0, 0}, kSlotFilled);
        Box("Icon", skill->transform(), {100, 100}, {0, 0}, Color::white());
        Hidden(skill->gameObject());
        RectTransform* open = Box("Open", place->transform(), {160, 160}, {0, 0}, kSlotEmpty);
        Text("Text", open->transform(), "+", 72)->bold = true;
        Hidden(open->gameObject());
        RectTransform* locked = Box("Locked", place->transform(), {160, 160}, {0, 0}, kRow);
        Text("Text", locked->transform(), "LOCKED", 28);
        picker->pickedSkillSlots.emplace_back(place->gameObject());
    }
    // The first place is always open; the second opens with the ExtraSlot skill.
    picker->pickedSkillSlots[0]->transform()->GetChild(1)->gameObject()->SetActive(true);
    // The first place was built locked like the second. Opening it means showing child 1 and
    // hiding child 2; doing only one of them would leave both looks active.
    picker->pickedSkillSlots[0]->transform()->GetChild(2)->gameObject()->SetActive(false);

    Engine::UI::Button* skip = TextButton("SkipButton", p, {500, 120}, {0, -710}, kRow, "SKIP");
    // The handler is bound to the picker itself, and the button's object is stored as well so that
    // it can be shown or hidden.
    skip->onClick.AddListener(Engine::Delegate<void()>::Bind(picker, &SkillPicker::SkipSelectoin));
    picker->skipButton = skip->gameObject();

    // The picked skills in the HUD, below the score panel on the left.
    if (hud) {
        // Without a HUD this list stays empty, so its length says whether there are icons to fill.
        for (int i = 0; i < 2; ++i) {
            RectTransform* icon = RectTransform::Create("SkillIcon" + std::to_string(i + 1), hud);
            icon->SetAnchors({0, 1}, {0, 1});
            icon->SetSizeDelta({110, 110});
            // The icons are anchored to the top left corner. They are 110 high and 130 apart, at
            // -380 and -510, which leaves a gap of 20.
            icon->SetAnchoredPosition({90, -380.0f - 130.0f * static_cast<float>(i)});
            Box("Tint", icon->transform(), {110, 110}, {0, 0}, kSlotFilled)
                ->gameObject()
                ->GetComponent<Image>()
                ->raycastTarget = false;
            Box("Icon", icon->transform(), {80, 80}, {0, 0}, Color::white())
                ->gameObject()
                ->GetComponent<Image>()
                ->raycastTarget = false;
            picker->pickedSkillSlotHUD.emplace_back(Hidden(icon->gameObject()));
        }
    }
    return picker;
}

// The panels go just above the menu shell's black screen (standings over the dimmed
// scene) and below the loading wipe, which must cover them.
void PlaceAboveBlackScreen(GameUIManager* ui, Transform* uiRoot, Transform* first, int count) {
    // With no UI or no black screen there is nothing to order against, and the panels stay at the
    // end where they were added.
    if (!ui || !ui->background) return;
    Transform* black = ui->background->transform();
    // Sibling indexes can only be compared under one parent. If the black screen hangs elsewhere,
    // its index says nothing about this list.
    if (black->parent() != uiRoot) return;
    const int start = black->GetSiblingIndex() + 1;
    // `first` and the count-1 objects after it were appended in order at the end.
    std::vector<Transform*> panels;
    // The panels are collected before the first move, because every move shifts the indexes of
    // others. With menu, black, wipe, A, B the start is 2: A goes to 2 and B to 3, which gives
    // menu, black, A, B, wipe. Their order among themselves is kept.
    const int at = first->GetSiblingIndex();
    for (int i = 0; i < count; ++i) panels.push_back(uiRoot->GetChild(at + i));
    for (int i = 0; i < count; ++i) panels[i]->SetSiblingIndex(start + i);
}

}  // namespace

void RegisterMatchContent() {
    // The reel's selector refers to its cards by this key alone, so the registration has to happen
    // before the cards are made.
    Engine::Templates::Register(kMapPackCard, BuildMapPackCard);
}

// The hub, the UI and its root may each be null: without a root no panels are made, without a UI
// the components of the canvas are left out, and without a HUD there is no score panel and
// out.score is not set. The round itself is built in every case.
MatchObjects BuildMatch(GameManager* hub, GameUIManager* ui, Transform* uiRoot) {
    MatchObjects out;
    auto assets = LeagueAssets::Default();

    // The ladder.
    out.leagueManager = GameObject::Create("LeagueManager")->AddComponent<LeagueManager>();
    // The manager is created first because both the map selector and the round are given a pointer
    // to it.
    out.leagueManager->leagues = assets->leagues;

    out.player = GameObject::Create("Player")->AddComponent<Player>();

    // The panels of the match, in drawing order.
    GameObject* canvas = ui ? ui->gameObject() : nullptr;
    // The number of children before any panel is added marks where the new ones begin, so nothing
    // else may be added to the root between here and the reordering.
    const int panelsBefore = uiRoot ? uiRoot->childCount() : 0;

    GameObject* rm = GameObject::Create("RoundManager");
    RoundManager* round = rm->AddComponent<RoundManager>();
    out.round = round;
    auto* multiplayer = rm->AddComponent<Multiplayer>();
    multiplayer->playerPrefab = {kParticipant};
    out.multiplayer = multiplayer;
    auto* lobby = rm->AddComponent<Lobby>();
    auto* selector = rm->AddComponent<MapSelector>();
    selector->leagueManager = out.leagueManager;
    // Level and skill tree have to be on this object before the end screen and the skill picker
    // are built, as both are fetched from it with GetComponent further down.
    rm->AddComponent<PlayerLevel>();
    rm->AddComponent<SkillTree>();
    rm->AddComponent<Inventory>();
    auto* timer = rm->AddComponent<GameTimer>();

    if (uiRoot) {
        BuildLobby(lobby, uiRoot);
        BuildMapSelector(selector, uiRoot);
    }

    if (canvas) {
        // The components that show results live on the UI's own object, while those that run the
        // match live on the round manager's. The canvas is simply that UI object.
        auto* results = canvas->AddComponent<RoundResultUI>();
        results->uiManager = ui;
        auto* notif = canvas->AddComponent<RoundNotif>();
        auto* ballNotif = canvas->AddComponent<EquippedBallNotif>();
        if (uiRoot) {
            BuildStandings(results, uiRoot);
            notif->extraLifeNotification =
                Notice("ExtraLifeNotification", uiRoot, "EXTRA LIFE!", 300);
            // Starting at 1 leaves at least one card even if no league has a pack. With leagues of
            // 2, 3 and 1 packs it ends at 3, enough for any promotion.
            size_t cards = 1;
            for (const auto& league : assets->leagues)
                cards = std::max(cards, league->mapPacks.size());
            EndGameUI* end = BuildEndGame(canvas, uiRoot, static_cast<int>(cards));
            end->playerLevel = rm->GetComponent<PlayerLevel>();
            round->endGameUI = end;
        }
        // The ball notice and the turn timer are children of the HUD, so they are hidden along
        // with it and take no part in the reordering of the root's panels.
        if (ui && ui->hudObject) BuildBallNotice(ballNotif, ui->hudObject->transform());
        if (ui && ui->hudObject) BuildTurnTimer(timer, ui->hudObject->transform());
        if (uiRoot)
            round->skillPicker = BuildSkillPicker(
                canvas, uiRoot, ui && ui->hudObject ? ui->hudObject->transform() : nullptr,
                rm->GetComponent<SkillTree>());
        round->roundResultUI = results;
        round->roundNotif = notif;
        round->equippedBallNotif = ballNotif;
    }
    if (uiRoot) {
        // With a canvas this comes to ten panels, from the lobby to the skill picker. Since they
        // were added one after another, the first one and the count describe them all.
        const int added = uiRoot->childCount() - panelsBefore;
        if (added > 0) PlaceAboveBlackScreen(ui, uiRoot, uiRoot->GetChild(panelsBefore), added);
    }

    // The score panel lives in the in-game HUD.
    if (ui && ui->hudObject) {
        // The panel is created with a RectTransform and gets its Score before the builder runs, as
        // the builder needs both.
        GameObject* panel =
            RectTransform::Create("ScorePanel", ui->hudObject->transform())->gameObject();
        out.score = panel->AddComponent<Score>();
        BuildScorePanel(out.score, panel);
        round->score = out.score;
        // Where an audio ad's logo shows during a game.
        Content::Ads::BuildAudioAdPosition(ui->hudObject->transform());
    }

    // Designer values of the round.
    round->classicMap = {kClassicMap};
    round->finalMapPack = assets->FindMapPack(kFinalMapPack);
    round->finalClassicMapPack = assets->FindMapPack(kFinalClassicMapPack);
    round->lanePrefab = {kLaneTemplate};
    // The object stays at the round manager's origin, which makes that origin the first lane's
    // place. As a child it follows the manager if that is moved.
    GameObject* first = GameObject::Create("LaneFirstPosition");
    first->transform()->SetParent(rm->transform(), false);
    round->laneFirstPosition = first->transform();
    round->laneWidth = kLaneWidth;
    // The builder also fills the list of places, so the round receives the podium and the three
    // standing positions in one call.
    round->podium = BuildPodium(rm->transform(), round->podiumPositions);
    // The loser stands on the first lane's deck, facing the loser's shot.
    GameObject* defeat = GameObject::Create("DefeatPosition");
    defeat->transform()->SetParent(rm->transform(), false);
    // The podium's blocks are 1.4 deep around z 67 and begin at 66.3, so at 66 the loser's place
    // lies just clear of them. The height is the figure's origin above the deck.
    defeat->transform()->SetLocalPosition({0, kFigureOrigin, 66});
    defeat->transform()->SetLocalEulerAngles({0, 180, 0});
    round->defeatPosition = defeat->transform();
    round->leagueManager = out.leagueManager;
    round->player = out.player;
    if (ui) round->uiManager = ui;

    // The hub is given the round last, when all its fields have been set.
    if (hub) hub->roundManager = round;
    return out;
}

}  // namespace Content::Match
