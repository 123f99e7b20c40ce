/*
 * Builds the tournament interface in code: the tab's page, its popups, the reward panel and the
 * leaderboard, plus the manager and leaderboard objects they work with. BuildTournament runs the
 * whole job; the helpers above it create widgets and store them in the fields of TournamentUI,
 * TournamentStageUI, LeaderBoardUI and LeaderboardRowUI. Those components share the widgets with
 * the code here, which mostly leaves texts empty and alternative looks hidden for later filling.
 * Build order matters because it sets the sibling order under the menu, and so what covers what.
 */
#include "content/tournament/TournamentScreens.h"

#include <string>
#include <vector>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/modes/LeaderBoard.h"
#include "game/match/modes/LeaderBoardUI.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/TournamentManager.h"
#include "game/match/modes/TournamentUI.h"
#include "game/shell/economy/EconomyAssets.h"

namespace Content::Tournament {

using namespace Content::Menu::Widgets;
using Content::Menu::kCircleSprite;
using Content::Menu::kRoundedSprite;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

namespace {

// White with zero alpha: the image exists and can be coloured later or hold a button, but draws
// nothing visible.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kLost{0.85f, 0.3f, 0.3f, 1};
constexpr Color kWon{0.25f, 0.75f, 0.4f, 1};
constexpr Color kNotPlayed{0.3f, 0.34f, 0.5f, 1};
constexpr Color kHighlight{0.98f, 0.62f, 0.11f, 0.35f};
constexpr Color kRewardsBG{0.98f, 0.72f, 0.15f, 1};
// Height one leaderboard row asks of the list. The row box and its highlight are created 10
// shorter, at 110.
constexpr float kRowHeight = 120;

// The packs a tournament stage may be played on: every league pack; the round keeps those
// the player's league has unlocked.
constexpr const char* kTournamentPacks[] = {
    "MapPack_Classic", "MapPack_Bumpers",  "MapPack_Narrow", "MapPack_CanAlley", "MapPack_Ramps",
    "MapPack_IceRink", "MapPack_PoolHall", "MapPack_Slalom", "MapPack_Pyramids", "MapPack_Gridiron",
    "MapPack_Arcade",  "MapPack_Stadium",  "MapPack_Legends"};

// Indexed by division, lowest first. The size comes from LeaderBoard::kDivisions: an entry too
// many does not compile, while one too few leaves a null pointer at the end that BuildTournament
// would hand to the board.
constexpr const char* kDivisionIcons[LeaderBoard::kDivisions] = {
    "Leagues/Icons/bronze",   "Leagues/Icons/silver",  "Leagues/Icons/gold",
    "Leagues/Icons/platinum", "Leagues/Icons/emerald", "Leagues/Icons/ruby",
    "Leagues/Icons/sapphire", "Leagues/Icons/diamond"};

// Avatar pieces: six faces and twelve hair styles (six male, six female).
constexpr Color kFaces[] = {{0.98f, 0.84f, 0.7f, 1},  {0.9f, 0.72f, 0.55f, 1},
                            {0.78f, 0.58f, 0.42f, 1}, {0.6f, 0.42f, 0.3f, 1},
                            {0.45f, 0.3f, 0.2f, 1},   {0.33f, 0.22f, 0.15f, 1}};
// Six colours serve twelve hair objects, because Row picks kHairs[i % 6]: Hair1 and Hair7 both
// take entry 1.
constexpr Color kHairs[] = {{0.1f, 0.08f, 0.06f, 1},  {0.35f, 0.2f, 0.1f, 1},
                            {0.75f, 0.55f, 0.25f, 1}, {0.6f, 0.25f, 0.1f, 1},
                            {0.5f, 0.5f, 0.55f, 1},   {0.2f, 0.3f, 0.6f, 1}};

// Expects the Image on the same object as the rect, which holds for what Box returns; it is used
// here on nothing else.
Image* ImageOf(RectTransform* rt) {
    return rt->gameObject()->GetComponent<Image>();
}

// Text has no size or position of its own to pass, so the label goes inside a holder that carries
// both. The direct child of `parent` is therefore called name + "Wrap", which matters to a lookup
// by name; the returned label is the inner object, so hiding it leaves the holder active.
Label* TextAt(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
              const std::string& text, float fontSize, bool bold = false) {
    return Text(name, Holder(name + "Wrap", parent, size, at)->transform(), text, fontSize, bold);
}

// Makes a shade over the whole of `root` with a panel in its middle. The hidden shade is returned,
// so one switch shows or hides the popup with all its content, while the panel comes back through
// `panel`, which must not be null, for the caller to fill.
GameObject* Popin(const std::string& name, Transform* root, Vector2 size, RectTransform** panel) {
    RectTransform* shade = Box(name, root, {0, 0}, {0, 0}, kDark);
    shade->SetAnchors({0, 0}, {1, 1});
    *panel = Box("Panel", shade->transform(), size, {0, 0}, kPanel, kRoundedSprite);
    return Hidden(shade->gameObject());
}

// The stage's art in the upper part of a look, kept square whatever the look's size.
void StageArt(Transform* look, int stage) {
    // Sprite names count from 1 while stages count from 0, so stage 0 loads the prefix followed by
    // "1".
    RectTransform* art = Box("Art", look, {120, 120}, {0, 0}, Color::white(),
                             Content::Menu::kStageArtPrefix + std::to_string(stage + 1));
    // Both anchors are the same point, so the art keeps its 120 by 120 size when the look is
    // resized. In a look 190 high its centre is at 0.64 x 190 = 121.6, and it spans 61.6 to 181.6,
    // clear of the rank strip below.
    art->SetAnchors({0.5f, 0.64f}, {0.5f, 0.64f});
    art->SetAnchoredPosition({0, 0});
    art->gameObject()->GetComponent<Image>()->raycastTarget = false;
}

// The rank under the art.
Label* StageRank(Transform* look) {
    Label* rank = Text("Rank", look, "", 44, true);
    // The strip is anchored to the bottom 30% at full width, so it follows the look's size: 57
    // units in a look 190 high.
    rank->rectTransform()->SetAnchors({0, 0}, {1, 0.3f});
    return rank;
}

// Not played, lost and won looks, each with the stage's art, the two last with the rank.
TournamentStageUI* Stage(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                         int index) {
    // The component sits on the wrap and the three looks are its children, stacked at the same
    // place. Just one look should be active at a time; BuildRewards relies on these references to
    // reshape the looks afterwards.
    RectTransform* wrap = Holder(name, parent, size, at);
    auto* stage = wrap->gameObject()->AddComponent<TournamentStageUI>();
    // Leaves a margin of 5 on each side: a 220 by 200 stage gets looks of 210 by 190.
    const Vector2 inner{size.x - 10, size.y - 10};
    RectTransform* notPlayed =
        Box("NotPlayed", wrap->transform(), inner, {0, 0}, kNotPlayed, kRoundedSprite);
    StageArt(notPlayed->transform(), index);
    // This look is not hidden, unlike the next two, so a stage nobody has updated yet shows as not
    // played.
    stage->notPlayed = notPlayed->gameObject();
    RectTransform* lost = Box("Lost", wrap->transform(), inner, {0, 0}, kLost, kRoundedSprite);
    StageArt(lost->transform(), index);
    stage->lostRankText = StageRank(lost->transform());
    stage->lost = Hidden(lost->gameObject());
    RectTransform* won = Box("Won", wrap->transform(), inner, {0, 0}, kWon, kRoundedSprite);
    StageArt(won->transform(), index);
    stage->wonRankText = StageRank(won->transform());
    stage->won = Hidden(won->gameObject());
    return stage;
}

// Lays out the page from top to bottom: title, standing, stages, play block. The standing and the
// locked block have the same size and place, so they are alternatives; the locked one starts
// hidden.
void BuildScreen(TournamentUI* ui, Transform* menu) {
    RectTransform* root = Stretched("Tournament", menu);
    // The first sibling is drawn first, which puts the page beneath the menu's other children.
    root->transform()->SetAsFirstSibling();
    ui->tournamentUI = Hidden(root->gameObject());
    Transform* t = root->transform();
    // The panels leave gaps: without a backdrop the menu's bowler shows through between them.
    RectTransform* backdrop = Box("Backdrop", t, {0, 0}, {0, 0}, kMenuBlue);
    backdrop->SetAnchors({0, 0}, {1, 1});
    // The backdrop is there to be seen only; it must not catch touches.
    ImageOf(backdrop)->raycastTarget = false;
    RectTransform* title = Box("Title", t, {960, 120}, {0, 760}, kPanel, kRoundedSprite);
    Text("Label", title->transform(), "TOURNAMENT", 72, true);

    // Standing.
    RectTransform* stats = Box("StatsWrap", t, {960, 420}, {0, 430}, kPanelDark, kRoundedSprite);
    ui->statsWrap = stats->gameObject();
    Transform* s = stats->transform();
    ui->rankIcon = ImageOf(Box("RankIcon", s, {150, 150}, {-360, 80}, Color::white()));
    ui->rankLabelText = TextAt("RankLabel", s, {300, 60}, {-360, -40}, "", 36, true);
    TextAt("RankCaption", s, {260, 50}, {-60, 150}, "RANK", 32);
    ui->tournamentRankText = TextAt("Rank", s, {300, 80}, {-60, 90}, "", 56, true);
    RectTransform* delta = Holder("RankDeltaWrap", s, {160, 60}, {160, 90});
    // Up and Down are both left active at the same spot inside this hidden wrap. Whoever shows the
    // wrap has to pick one arrow as well, or the two are drawn over each other.
    ui->rankDeltaWrap = Hidden(delta->gameObject());
    ui->rankDeltaUp =
        Box("Up", delta->transform(), {40, 40}, {-50, 0}, kGreen, Content::Menu::kArrowUpSprite)
            ->gameObject();
    ui->rankDeltaDown =
        Box("Down", delta->transform(), {40, 40}, {-50, 0}, kBadge, Content::Menu::kArrowDownSprite)
            ->gameObject();
    ui->rankDeltaText = TextAt("Number", delta->transform(), {100, 60}, {20, 0}, "", 36, true);
    TextAt("TrophiesCaption", s, {260, 50}, {-60, 20}, "TROPHIES", 32);
    ui->tournamentTrophiesText = TextAt("Trophies", s, {300, 70}, {-60, -35}, "", 48, true);
    TextAt("MatchesCaption", s, {260, 50}, {250, 20}, "MATCHES", 32);
    ui->tournamentMatchPlayedText = TextAt("Matches", s, {300, 70}, {250, -35}, "", 48, true);
    ui->leaderBoardButton =
        TextButton("LeaderBoardButton", s, "LEADERBOARD", {420, 100}, {-220, -150}, kAccent, 40);
    ui->rulesAndRewardsButton =
        TextButton("RulesButton", s, "RULES", {420, 100}, {220, -150}, kPanel, 40);

    // Locked.
    RectTransform* locked = Box("LockedWrap", t, {960, 420}, {0, 430}, kPanelDark, kRoundedSprite);
    Box("Lock", locked->transform(), {140, 140}, {0, 80}, Color(0.85f, 0.87f, 0.95f, 1),
        Content::Menu::kLockSprite);
    ui->tournamentLockedText =
        TextAt("LockText", locked->transform(), {900, 100}, {0, -80}, "", 44, true);
    ui->tournamentLockedUI = {Hidden(locked->gameObject())};

    // The four stages.
    RectTransform* stages = Holder("Stages", t, {960, 220}, {0, 60});
    // The index sets the place, the art and the position in tournamentStages alike. Centres fall
    // at -360, -120, 120 and 360; with a width of 220 that leaves gaps of 20 and keeps the outer
    // edges at 470, inside the holder's 480.
    for (int i = 0; i < TournamentManager::kStageCount; ++i)
        ui->tournamentStages.push_back(Stage("Stage" + std::to_string(i + 1), stages->transform(),
                                             {220, 200}, {-360 + 240 * static_cast<float>(i), 0},
                                             i));

    // The play block.
    RectTransform* block = Box("ButtonBG", t, {960, 460}, {0, -320}, kPanel, kRoundedSprite);
    ui->buttonBG = ImageOf(block);
    // The same colour the block was built with, so that going back from the rewards colour
    // restores its first look.
    ui->defaultButtonBG = kPanel;
    ui->rewardsButtonBG = kRewardsBG;
    Transform* b = block->transform();
    ui->stageText = TextAt("StageText", b, {900, 70}, {0, 170}, "", 44, true);
    ui->stageNameText = TextAt("StageName", b, {900, 70}, {0, 100}, "", 56, true);
    // Enter, last chance and claim share one position, so no more than one of them may be visible.
    // Play has its own place below and can appear beside any of them. The ticket count in the
    // label is plain text, not read from the manager.
    ui->enterButton = TextButton("EnterButton", b, "ENTER  2 TICKETS", {600, 120}, {0, -20});
    ui->startMatchButton = TextButton("StartMatchButton", b, "PLAY", {600, 120}, {0, -160}, kGreen);
    ui->lastTryButton = TextButton("LastTryButton", b, "LAST CHANCE", {600, 120}, {0, -20});
    ui->claimRewardsButton =
        TextButton("ClaimRewardsButton", b, "CLAIM REWARDS", {600, 120}, {0, -20}, kGreen);
    // All four start hidden, so the block offers no action until a button is shown for the current
    // state.
    for (Button* button : {ui->enterButton.Get(), ui->startMatchButton.Get(),
                           ui->lastTryButton.Get(), ui->claimRewardsButton.Get()})
        Hidden(button->gameObject());
}

void BuildPopins(TournamentUI* ui, Transform* root) {
    // Each Popin call points this at a new panel, so a popup's content has to be added before the
    // next popup is created.
    RectTransform* panel = nullptr;
    ui->buyTicketPopin = Popin("TournamentTicketPopin", root, {900, 700}, &panel);
    TextAt("Title", panel->transform(), {840, 100}, {0, 230}, "NOT ENOUGH TICKETS", 56, true);
    TextAt("Text", panel->transform(), {840, 160}, {0, 60}, "Watch a video to get a ticket", 40);
    ui->ticketRVButton = TextButton("TicketRVButton", panel->transform(), "+1 TICKET", {560, 130},
                                    {0, -200}, kGreen);

    ui->lastChancePopin = Popin("TournamentLastChancePopin", root, {900, 800}, &panel);
    TextAt("Title", panel->transform(), {840, 100}, {0, 280}, "LAST CHANCE", 60, true);
    TextAt("Text", panel->transform(), {840, 160}, {0, 110}, "Watch a video to replay this stage",
           40);
    ui->lastChanceRVButton = TextButton("LastChanceRVButton", panel->transform(), "REPLAY",
                                        {560, 130}, {0, -100}, kGreen);
    ui->leaveAndClaimRewardButton = TextButton("LeaveButton", panel->transform(), "LEAVE AND CLAIM",
                                               {560, 110}, {0, -260}, kPanelDark, 44);

    ui->tournamentUnlockedUI = Popin("TournamentUnlocked", root, {900, 700}, &panel);
    TextAt("Title", panel->transform(), {840, 120}, {0, 180}, "TOURNAMENT UNLOCKED!", 60, true);
    TextAt("Text", panel->transform(), {840, 160}, {0, 20},
           "Win four stages to earn tournament bags", 40);
    ui->tournamentUnlockedButton =
        TextButton("CloseButton", panel->transform(), "OK", {400, 120}, {0, -220});
    // The button is hidden separately from its popup: showing the popup alone leaves it without a
    // way to close, until the button is shown too.
    Hidden(ui->tournamentUnlockedButton->gameObject());

    ui->rulesAndRewardsUI = Popin("TournamentRules", root, {940, 1100}, &panel);
    TextAt("Title", panel->transform(), {880, 100}, {0, 460}, "RULES", 64, true);
    const char* rules[] = {
        "Four stages: Qualifiers, Quarter, Semi and Final.",
        "Finish in the top 3 to reach the next stage.", "Lost? One last chance per run.",
        "The further you go, the better the bag.", "Every stage scores (10 - rank) x stage."};
    // The count must match the number of entries in `rules`. The lines are placed 150 apart, from
    // 300 down to -300. They are fixed text, so a change to the tournament's rules needs new
    // wording here.
    for (int i = 0; i < 5; ++i)
        TextAt("Rule" + std::to_string(i + 1), panel->transform(), {880, 110},
               {0, 300 - 150 * static_cast<float>(i)}, rules[i], 36);
}

// Reuses Stage for each result row, then turns it into a wide line with the look, the score and
// the bag side by side. Rows are 210 apart and 190 high, from 420 down to -210.
void BuildRewards(TournamentUI* ui, Transform* root) {
    RectTransform* panel = nullptr;
    ui->rewardsUI = Popin("TournamentRewards", root, {980, 1400}, &panel);
    Transform* p = panel->transform();
    TextAt("Title", p, {900, 100}, {0, 610}, "TOURNAMENT OVER", 64, true);
    for (int i = 0; i < TournamentManager::kStageCount; ++i) {
        const float y = 420 - 210 * static_cast<float>(i);
        TournamentStageUI* wrap =
            Stage("StageWrap" + std::to_string(i + 1), p, {900, 190}, {0, y}, i);
        Transform* w = wrap->transform();
        // The look fills the left; the score and the bag sit to the right.
        for (GameObject* look : {wrap->notPlayed.Get(), wrap->lost.Get(), wrap->won.Get()})
            RectTransform::Of(look)->SetSizeDelta({300, 170});
        // Stage made the looks almost as wide as the row. At 300 wide and centred on -290 they
        // span -440 to -140, which leaves room for the score from -80 to 120 and the bag from 140
        // to 440.
        for (GameObject* look : {wrap->notPlayed.Get(), wrap->lost.Get(), wrap->won.Get()})
            RectTransform::Of(look)->SetAnchoredPosition({-290, 0});
        wrap->scoreText = TextAt("Score", w, {200, 80}, {20, 0}, "", 52, true);
        RectTransform* bag = Holder("Bag", w, {300, 170}, {290, 0});
        wrap->bagBacking =
            ImageOf(Box("Backing", bag->transform(), {300, 170}, {0, 0}, kClear, kRoundedSprite));
        wrap->bagIcon =
            ImageOf(Box("Icon", bag->transform(), {110, 110}, {-80, 0}, Color::white()));
        wrap->bagLabel = TextAt("Label", bag->transform(), {170, 60}, {60, 0}, "", 32, true);
        // The bag and its row are hidden one by one, so a row can be shown with its score and
        // still have no bag.
        wrap->bag = Hidden(bag->gameObject());
        Hidden(wrap->gameObject());
        // Appended in stage order, so the index in this list is the stage index.
        ui->rewardsUIStageWraps.push_back(wrap);
    }
    RectTransform* total = Box("TotalScore", p, {600, 130}, {0, -400}, kPanelDark, kRoundedSprite);
    ui->totalScoreFrame = total->gameObject();
    ui->totalScoreText = Text("Text", total->transform(), "0", 64, true);
    // An empty holder: nothing is put in it here.
    ui->bagWrap = Holder("BagWrap", p, {300, 100}, {0, -520})->gameObject();
    ui->openLootBoxButton =
        TextButton("OpenBagButton", p, "OPEN BAG", {560, 130}, {0, -580}, kGreen);
}

// One fixed row: highlight, rank, names, trophies, division icon, badge and avatar.
LeaderboardRowUI* Row(int index, Transform* content) {
    // Creates every part a row may need, so that filling it later means setting texts and
    // switching objects. The highlight is the first child and lies under the rest.
    RectTransform* rt = Box("Row" + std::to_string(index + 1), content, {940, kRowHeight - 10},
                            {0, 0}, kPanel, kRoundedSprite);
    // Tells the list's layout how much room to reserve, independently of the size given to the
    // box.
    auto* element = rt->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredHeight = kRowHeight;
    element->preferredWidth = 940;
    auto* row = rt->gameObject()->AddComponent<LeaderboardRowUI>();
    Transform* t = rt->transform();
    row->highlight =
        Hidden(Box("Highlight", t, {940, kRowHeight - 10}, {0, 0}, kHighlight, kRoundedSprite)
                   ->gameObject());
    row->rankText = TextAt("Rank", t, {150, 80}, {-380, 0}, "", 40, true);
    RectTransform* avatar = Holder("Avatar", t, {90, 90}, {-250, 0});
    // The faces holder is created before the hairs holder, so hair is drawn over the face. None of
    // the pieces is hidden here: all six faces and twelve hairs are stacked and active, and
    // choosing among them is left to the code that uses avatarRoot. The loop counts are literal,
    // and raising the one for faces without extending kFaces would read past the array.
    RectTransform* faces = Holder("Faces", avatar->transform(), {90, 90}, {0, 0});
    for (int i = 0; i < 6; ++i)
        Box("Face" + std::to_string(i), faces->transform(), {80, 80}, {0, -5}, kFaces[i],
            kCircleSprite);
    RectTransform* hairs = Holder("Hairs", avatar->transform(), {90, 90}, {0, 0});
    for (int i = 0; i < 12; ++i) {
        // Male styles are short caps; female styles come down the sides.
        const bool female = i >= 6;
        Box("Hair" + std::to_string(i), hairs->transform(),
            female ? Vector2{92, 70} : Vector2{84, 34}, female ? Vector2{0, 10} : Vector2{0, 30},
            kHairs[i % 6], kRoundedSprite);
    }
    row->avatarRoot = avatar->transform();
    row->nameText = TextAt("Name", t, {380, 80}, {0, 0}, "", 38);
    // An alternative to the plain name, with a name label of its own. The badge is centred on 40
    // and its label on -40 within it, so the label lands at 0, exactly over nameText; only one of
    // the two should be visible.
    RectTransform* badge = Holder("Badge", t, {480, 90}, {40, 0});
    row->badgeNameText = TextAt("Name", badge->transform(), {380, 80}, {-40, 0}, "", 38);
    // As with the rank change on the main page, both arrows share one place and start active
    // inside a hidden parent.
    row->upArrow = Box("Up", badge->transform(), {30, 30}, {180, 0}, kGreen)->gameObject();
    row->downArrow = Box("Down", badge->transform(), {30, 30}, {180, 0}, kBadge)->gameObject();
    row->badgeText = TextAt("Number", badge->transform(), {80, 60}, {230, 0}, "", 30, true);
    row->badge = Hidden(badge->gameObject());
    row->trophiesText = TextAt("Trophies", t, {180, 80}, {300, 0}, "", 36, true);
    row->divisionIcon = ImageOf(Box("Division", t, {80, 80}, {420, 0}, Color::white()));
    return row;
}

void BuildLeaderBoard(LeaderBoardUI* ui, Transform* root) {
    RectTransform* panel = Box("LeaderBoard", root, {0, 0}, {0, 0}, kMenuBlue);
    panel->SetAnchors({0, 0}, {1, 1});
    ui->leaderBoardPanel = Hidden(panel->gameObject());
    Transform* p = panel->transform();
    TextAt("Title", p, {960, 120}, {0, 800}, "LEADERBOARD", 72, true);
    const char* tabNames[] = {"AROUND ME", "TOP 100"};
    for (int i = 0; i < 2; ++i) {
        // The button's own image is transparent and only gives the tab its area. What is seen are
        // the two children, whose names must stay "Inactive" and "Active" for the lookup below.
        Button* tab = ImageButton("Tab" + std::to_string(i), p, {460, 110},
                                  {-240 + 480 * static_cast<float>(i), 660}, kClear);
        Box("Inactive", tab->transform(), {460, 110}, {0, 0}, kPanelDark, kRoundedSprite);
        Hidden(Box("Active", tab->transform(), {460, 110}, {0, 0}, kAccent, kRoundedSprite)
                   ->gameObject());
        // Each look carries its own copy of the label, so swapping looks swaps the text with it.
        // "Active" is already hidden at this point, so Find has to return inactive children too.
        for (const char* look : {"Inactive", "Active"})
            Text("Label", tab->transform()->Find(look), tabNames[i], 44, true);
        // The listener keeps a Ref and tests it before use, so a click that comes once the
        // LeaderBoardUI is gone does nothing. The index is captured by value, as the loop variable
        // does not outlive the loop.
        Engine::Ref<LeaderBoardUI> self(ui);
        tab->onClick.AddListener([self, i] {
            if (self) self->SwitchTab(i);
        });
        // The order here must agree with the index passed to SwitchTab.
        ui->tabs.push_back(tab->gameObject());
    }
    RectTransform* view = Box("List", p, {1000, 1220}, {0, -40}, kPanelDark, kRoundedSprite);
    auto* scroll = VerticalScrollList(view, 0, 30, 10);
    RectTransform* content = scroll->content.Get();
    ui->scrollRect = scroll;
    ui->content = content->transform();
    // The rows are created once, and both tabs share this single list of kLeaderboardRows (50)
    // rows.
    for (int i = 0; i < kLeaderboardRows; ++i)
        ui->rowObjects.push_back(Row(i, content->transform()));
}

}  // namespace

// Needs a valid canvas and menu, as both are used without a check. The manager and the board get
// objects of their own, while both UI components go on the canvas. The popups, rewards and
// leaderboard are built after the page so that they end up over it, with the leaderboard last.
void BuildTournament(GameObject* canvas, Transform* menu) {
    auto* manager = GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    const auto economy = EconomyAssets::Default();
    // A bag that is not found is logged and left out, and the ones after it move down an index.
    // All the ids must therefore resolve for rewards to line up with the stages. Without economy
    // assets each id is logged and the list stays empty.
    for (const char* id : kStageBags) {
        auto bag = economy ? economy->FindLootBox(id) : nullptr;
        if (bag)
            manager->rewards.push_back(bag);
        else
            Engine::Debug::LogError(std::string("Tournament: no stage bag \"") + id + "\"");
    }
    // Unlike the bags, a missing pack is skipped without a log, and without league assets the list
    // of authorized packs simply gets nothing.
    if (const auto leagues = LeagueAssets::Default())
        for (const char* name : kTournamentPacks)
            if (auto pack = leagues->FindMapPack(name))
                manager->tournamentAuthorizedMapPacks.push_back(pack);

    auto* board = GameObject::Create("LeaderBoard")->AddComponent<LeaderBoard>();
    // Copied in array order, so the position in the list is the division index.
    board->rankDivisionIcons.assign(std::begin(kDivisionIcons), std::end(kDivisionIcons));

    auto* ui = canvas->AddComponent<TournamentUI>();
    ui->tournamentManager = manager;
    ui->leaderBoard = board;
    BuildScreen(ui, menu);
    BuildPopins(ui, menu);
    BuildRewards(ui, menu);
    auto* leaderBoardUI = canvas->AddComponent<LeaderBoardUI>();
    leaderBoardUI->leaderBoard = board;
    BuildLeaderBoard(leaderBoardUI, menu);
    ui->leaderBoardUI = leaderBoardUI;
    // The popups close with the back button: the tab bar and its back button stay on top.
    for (const char* bar : {"TabBar", "BackButton"})
        if (Transform* t = menu->Find(bar)) t->SetAsLastSibling();
}

}  // namespace Content::Tournament
