/*
 * Builds the object trees of two side modes: a home screen button, an entry popup, an in-game
 * display, an end screen and, for pin survival, an extra-chance popup. BuildSideModes finds the
 * parents, runs one builder per mode, then gives both managers the same shop and loot box manager.
 * Each builder creates its manager first, fills in match and asset references, and passes it to
 * shared helpers that store the widgets they make in its fields. Panels are stored hidden, so
 * showing them is left to whoever holds the manager.
 */
#include "content/sidemodes/SideModesContent.h"

#include <string>

#include "content/lane/LaneContent.h"
#include "content/match/MatchContent.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/modes/side/PinSurvivalManager.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/menu/ShopUI.h"

namespace Content::SideModes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using namespace Content::Menu::Widgets;

// One accent colour per mode, used for its menu button and its video button; the pin stretches and
// the stage banners take it too.
constexpr Color kHundred{0.95f, 0.55f, 0.12f, 1};
constexpr Color kSurvival{0.55f, 0.25f, 0.85f, 1};
constexpr Color kSliderBack{0.1f, 0.12f, 0.2f, 1};
// A reward's tile before it is earned: light enough to read as a tile when drawn faint.
constexpr Color kRewardTile{0.6f, 0.66f, 0.82f, 1};

// TextButton returns the component while the managers store objects, so this converts between
// them. The button must not be null.
GameObject* ButtonObject(Engine::UI::Button* button) {
    return button->gameObject();
}

// The home screen's entry: a button with its bottom wrap (free label, waiting label with its
// text at child 1) and a free badge at child 1.
void MenuButton(SideModeManager* mode, Transform* home, const std::string& name,
                const std::string& title, Vector2 position, Color color) {
    Engine::UI::Button* button = TextButton(name, home, title, {440, 110}, position, color, 40);
    Transform* t = button->transform();
    // The badge has to be made before the wrap to keep its place at child 1.
    RectTransform* badge = Box("FreeBadge", t, {90, 50}, {190, 50}, kBadge);
    Text("Text", badge->transform(), "FREE", 26, true);
    // The button is 110 high, so its lower edge is 55 below its centre. A 44 high wrap centred at
    // -78 spans -56 to -100, just under that edge.
    RectTransform* wrap = Holder("BottomWrap", t, {440, 44}, {0, -78});
    Text("Free", wrap->transform(), "PLAY FOR FREE", 28, true);
    RectTransform* waiting = Holder("Waiting", wrap->transform(), {440, 44}, {0, 0});
    // The empty icon label holds child 0. Without it the waiting text would move from child 1 to
    // child 0.
    Text("Icon", waiting->transform(), "", 28);
    Text("Text", waiting->transform(), "", 28, true);
    Hidden(waiting->gameObject());
    // The wrap is stored without being hidden itself. It stays out of sight because its parent
    // button is inactive, and appears with the button, minus the waiting label.
    mode->menuButton = Hidden(button->gameObject());
    mode->menuButtonBottomWrap = wrap->gameObject();
}

// The entry popup and its background.
void EntryPopup(SideModeManager* mode, Transform* root, const std::string& name,
                const std::string& title, const std::string& rules, Color color) {
    // The background is a sibling of the panel, not its parent, so the two are stored, shown and
    // hidden separately.
    RectTransform* bg = Stretched(name + "Background", root);
    bg->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    mode->interstitialBGPanel = Hidden(bg->gameObject());
    RectTransform* panel = Box(name, root, {900, 900}, {0, 0}, kPanel);
    Transform* p = panel->transform();
    // Text takes no size or position, so the Holder around each label carries both.
    Text("Title", Holder("TitleWrap", p, {860, 120}, {0, 340})->transform(), title, 72, true);
    Text("Rules", Holder("RulesWrap", p, {820, 260}, {0, 130})->transform(), rules, 40);
    Label* locked =
        Text("LockedText", Holder("LockedWrap", p, {820, 90}, {0, -80})->transform(), "", 36);
    mode->lockedText = locked;
    // The free button and the video button share one size and position. Only the free one starts
    // visible, and code that shows one must hide the other or they overlap.
    mode->playForFreeButton = ButtonObject(
        TextButton("PlayForFreeButton", p, "PLAY FOR FREE", {600, 150}, {0, -260}, kGreen, 48));
    mode->watchAdButton = Hidden(ButtonObject(
        TextButton("WatchAdButton", p, "WATCH A VIDEO", {600, 150}, {0, -260}, color, 48)));
    Engine::UI::Button* close = TextButton("CloseButton", p, "X", {100, 100}, {390, 390}, kBadge);
    // The listener keeps a Ref and tests it on each click, so a click with no manager behind it
    // does nothing.
    Engine::Ref<SideModeManager> held(mode);
    close->onClick.AddListener(Engine::Delegate<void()>::Keyed(mode, [held] {
        if (held) held->ShowInterstitial(false);
    }));
    mode->interstitialPanel = Hidden(panel->gameObject());
}

// The end screen: its background, the panel with the title, play again, no thanks and open.
Transform* EndScreen(SideModeManager* mode, Transform* root, const std::string& name) {
    // Returns the panel's transform so that each mode can add its own score or rewards to the
    // shared frame.
    RectTransform* bg = Stretched(name + "Background", root);
    bg->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    mode->endGamePanelBackground = Hidden(bg->gameObject());
    RectTransform* panel = Box(name, root, {960, 1300}, {0, 50}, kPanel);
    Transform* p = panel->transform();
    mode->endGameScoreTitleText =
        Text("Title", Holder("TitleWrap", p, {900, 140}, {0, 520})->transform(), "", 56, true);
    mode->endGamePlayAgainButton = Hidden(ButtonObject(
        TextButton("PlayAgainButton", p, "PLAY AGAIN", {600, 140}, {0, -400}, kGreen, 48)));
    mode->endGameNoThanksButton = Hidden(ButtonObject(
        TextButton("NoThanksButton", p, "NO THANKS", {400, 100}, {0, -560}, kPanel, 40)));
    // Open spans -375 to -525, which overlaps both Play Again (-330 to -470) and No Thanks (-510
    // to -610). All three start hidden, and Open is an alternative to the other two rather than a
    // companion.
    mode->endGameOpenButton = Hidden(
        ButtonObject(TextButton("OpenButton", p, "OPEN", {600, 150}, {0, -450}, kGreen, 56)));
    mode->endGamePanel = Hidden(panel->gameObject());
    return p;
}

Engine::UI::Slider* NewSlider(const std::string& name, Transform* parent, Vector2 size,
                              Vector2 position, Color fill) {
    RectTransform* rt = Box(name, parent, size, position, kSliderBack);
    RectTransform* area = Stretched("Fill Area", rt->transform());
    RectTransform* fillRect = Stretched("Fill", area->transform());
    fillRect->gameObject()->AddComponent<Engine::UI::Image>()->color = fill;
    auto* slider = rt->gameObject()->AddComponent<Engine::UI::Slider>();
    // The slider drives this rectangle, so the fill must exist before it is assigned here.
    slider->fillRect = fillRect;
    // Display only: the value is set from code and players can't drag it.
    slider->SetInteractable(false);
    return slider;
}

// A bag's picture; a bag the assets lack still shows one.
std::string BagPicture(const LootBoxItem* bag) {
    // The fallback covers a null bag as well as a bag whose icon path is empty; the null test must
    // come first.
    return bag && !bag->icon.empty() ? bag->icon : "LootBags/Icons/bag_standard";
}

// A prize tile's picture over its name.
void PictureOverName(Transform* tile, const std::string& picture, const std::string& name,
                     int fontSize) {
    // The picture ignores pointer hits so that it doesn't take them from what lies beneath. The
    // chained lookup relies on Box having added an Image.
    Box("Icon", tile, {100, 100}, {0, 30}, Engine::Color::white(), picture)
        ->gameObject()
        ->GetComponent<Engine::UI::Image>()
        ->raycastTarget = false;
    // Anchors the name to the bottom third at full width. On a 180 high tile that third ends about
    // 31 below the centre, and the icon starts at 20 below, so they don't touch.
    Text("Text", tile, name, fontSize, true)->rectTransform()->SetAnchors({0, 0}, {1, 0.33f});
}

// Four stretches side by side: 0-30, 30-60, 60-90, 90-100 pins.
std::vector<SliderSettings> Stretches(Transform* parent, float y) {
    // Five limits make four ranges, each starting where the last one ends: i = 1 gives 30 to 60.
    const int limits[] = {0, 30, 60, 90, 100};
    std::vector<SliderSettings> out;
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -330, -110, 110 and 330. With 200 wide bars the row spans -430 to 430,
        // the same as the 860 wide score slider. The last bar is as wide as the others although it
        // covers only 10 pins.
        Engine::UI::Slider* s = NewSlider("Stretch" + std::to_string(i + 1), parent, {200, 36},
                                          {-330.0f + 220.0f * static_cast<float>(i), y}, kHundred);
        out.push_back({s, limits[i], limits[i + 1]});
    }
    return out;
}

OneHundredPinManager* BuildHundredPins(GameUIManager* ui, const Match::MatchObjects& match,
                                       Transform* root, Transform* home, Transform* hud) {
    // The manager gets its own object with no UI parent, so hiding a panel doesn't deactivate it.
    // A missing map pack is logged and a missing round skips its fields, but the mode is still
    // built and returned.
    auto* mode = GameObject::Create("OneHundredPinManager")->AddComponent<OneHundredPinManager>();
    mode->lanePrefab = {Content::Lane::kLaneTemplate};
    mode->multiplayer = match.multiplayer;
    mode->mapPack = LeagueAssets::Default()->FindMapPack(kHundredPinsMapPack);
    if (!mode->mapPack)
        Engine::Debug::LogError(std::string("100pins: no map pack \"") + kHundredPinsMapPack +
                                "\"");
    mode->uiManager = ui;
    mode->score = match.score;
    if (match.round) {
        // The cast gives null when the round's picker is absent or of another type, so the field
        // may be null even with a round.
        mode->skillPicker = dynamic_cast<SkillPicker*>(match.round->skillPicker.Get());
        mode->gameTimer = match.round->GetComponent<GameTimer>();
        mode->menuMap = match.round->menuMap;
    }
    // Must be set before the reward row below, which reads the bag's picture from it.
    mode->lootbox = EconomyAssets::Default()->FindLootBox(kHundredPinsLootBag);
    MenuButton(mode, home, "OneHundredPinButton", "100 PINS", {-250, -230}, kHundred);
    EntryPopup(mode, root, "OneHundredPinPopup", "100 PINS",
               "Knock down as many pins as you can in 21 seconds!\n30, 60 and 90 pins win a "
               "reward, 100 a loot bag.",
               kHundred);

    // In game: the count and the stretches, under the HUD.
    RectTransform* inGame = Stretched("OneHundredPinHUD", hud);
    Transform* g = inGame->transform();
    mode->scoreText = Text("ScoreText", Holder("ScoreWrap", g, {400, 120}, {0, 430})->transform(),
                           "0%", 84, true);
    mode->scoreSlider = NewSlider("ScoreSlider", g, {860, 30}, {0, 340}, kGreen);
    mode->sliderSettings = Stretches(g, 290);
    mode->countDownText =
        Text("CountDownText", Holder("CountDownWrap", g, {600, 300}, {0, 150})->transform(), "",
             180, true);
    // Hidden on its own as well, so that showing the in-game panel doesn't bring up the countdown.
    Hidden(mode->countDownText->gameObject());
    mode->inGameUI = Hidden(inGame->gameObject());

    Transform* end = EndScreen(mode, root, "OneHundredPinEnd");
    mode->endGameScoreText = Text(
        "ScoreText", Holder("ScoreWrap", end, {600, 200}, {0, 330})->transform(), "0%", 120, true);
    mode->endGameScoreSlider = NewSlider("ScoreSlider", end, {860, 36}, {0, 190}, kGreen);
    mode->endGameSliderSettings = Stretches(end, 130);
    RectTransform* wrap = Holder("RewardWrap", end, {900, 200}, {0, -100});
    // Names and pictures pair up by index, in the order of the stretches: 30, 60, 90 and 100 pins.
    const char* rewards[] = {"1 SKILL POINT", "200 GEMS", "1 TICKET", "LOOT BAG"};
    const std::string pictures[] = {"UI/SkillPoint", "UI/Gem", "UI/Ticket",
                                    BagPicture(mode->lootbox.get())};
    // Tiles and gaps are added in turn, so reward i is child 2 * i of the wrap: the ticket, i = 2,
    // is child 4. Adding or reordering children here breaks that.
    for (int i = 0; i < 4; ++i) {
        const float x = -337.5f + 225.0f * static_cast<float>(i);
        RectTransform* item =
            Box("Reward" + std::to_string(i + 1), wrap->transform(), {200, 180}, {x, 0}, kAccent);
        PictureOverName(item->transform(), pictures[i], rewards[i], 28);
        // The group fades the tile, picture and name together.
        item->gameObject()->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.3f);
        // The separators between the items (children 1, 3 and 5).
        if (i < 3)
            Box("Gap" + std::to_string(i + 1), wrap->transform(), {10, 10}, {x + 112, 0}, kPanel);
    }
    mode->endGameRewardWrap = wrap->gameObject();
    return mode;
}

PinSurvivalManager* BuildPinSurvival(GameUIManager* ui, const Match::MatchObjects& match,
                                     Transform* root, Transform* home, Transform* hud) {
    auto* mode = GameObject::Create("PinSurvivalManager")->AddComponent<PinSurvivalManager>();
    mode->lanePrefab = {Content::Lane::kLaneTemplate};
    mode->multiplayer = match.multiplayer;
    mode->mapPack = LeagueAssets::Default()->FindMapPack(kPinSurvivalMapPack);
    if (!mode->mapPack)
        Engine::Debug::LogError(std::string("PinSurvival: no map pack \"") + kPinSurvivalMapPack +
                                "\"");
    mode->uiManager = ui;
    mode->score = match.score;
    if (match.round) {
        mode->skillPicker = dynamic_cast<SkillPicker*>(match.round->skillPicker.Get());
        mode->menuMap = match.round->menuMap;
        // Looked up on the round's own object; null if the component isn't there.
        mode->playerLevel = match.round->GetComponent<PlayerLevel>();
    }
    mode->mythicLootbox = EconomyAssets::Default()->FindLootBox(kPinSurvivalLootBag);
    MenuButton(mode, home, "PinSurvivalButton", "PIN SURVIVAL", {250, -230}, kSurvival);
    EntryPopup(mode, root, "PinSurvivalPopup", "PIN SURVIVAL",
               "8 balls to clear rack after rack.\nEach stage cleared wins a reward; all eight "
               "a mythic bag.",
               kSurvival);

    RectTransform* inGame = Stretched("PinSurvivalHUD", hud);
    Transform* g = inGame->transform();
    RectTransform* counts = Box("Counts", g, {700, 130}, {0, 420}, kPanel);
    Transform* c = counts->transform();
    Text("PinsLabel", Holder("PinsLabelWrap", c, {200, 50}, {-200, 35})->transform(), "PINS", 30);
    mode->pinLeftText = Text(
        "PinLeftText", Holder("PinLeftWrap", c, {120, 70}, {-250, -25})->transform(), "", 52, true);
    mode->pinTotalText = Text(
        "PinTotalText", Holder("PinTotalWrap", c, {120, 70}, {-130, -25})->transform(), "", 40);
    Text("BallsLabel", Holder("BallsLabelWrap", c, {200, 50}, {200, 35})->transform(), "BALLS", 30);
    mode->ballsLeftText =
        Text("BallsLeftText", Holder("BallsLeftWrap", c, {200, 70}, {200, -25})->transform(), "",
             52, true);
    mode->countDownText =
        Text("CountDownText", Holder("CountDownWrap", g, {600, 300}, {0, 150})->transform(), "",
             180, true);
    Hidden(mode->countDownText->gameObject());
    // The bound is inclusive and stages count from zero, so stage 0 reads "STAGE 1" and
    // stageTitles is indexed by stage. The banners all occupy the same spot, so only one should
    // show at a time.
    for (int stage = 0; stage <= PinSurvivalManager::kLastStage; ++stage) {
        RectTransform* banner =
            Box("StageBanner" + std::to_string(stage + 1), g, {800, 160}, {0, 400}, kSurvival);
        Text("Text", banner->transform(), "STAGE " + std::to_string(stage + 1), 72, true);
        banner->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        mode->stageTitles.push_back(Hidden(banner->gameObject()));
    }
    mode->inGameUI = Hidden(inGame->gameObject());

    Transform* end = EndScreen(mode, root, "PinSurvivalEnd");
    // Both lists are in reward order and must keep eight entries to match the loop below.
    const char* rewards[] = {"500 COINS",     "200 XP",   "2000 COINS", "20 GEMS",
                             "1 SKILL POINT", "1 TICKET", "125 GEMS",   "MYTHIC BAG"};
    // Experience shows the skill-point star, as on the league screens.
    const std::string pictures[] = {
        "UI/Coin",       "UI/SkillPoint", "UI/Coin", "UI/Gem",
        "UI/SkillPoint", "UI/Ticket",     "UI/Gem",  BagPicture(mode->mythicLootbox.get())};
    for (int i = 0; i < 8; ++i) {
        // Four columns in two rows: i = 5 is column 1 of the second row, at x = -112.5, y = 30.
        const float x = -337.5f + 225.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 250.0f : 30.0f;
        // Every reward is a tile; the mode lights the earned ones and leaves the rest faint.
        RectTransform* item =
            Box("Reward" + std::to_string(i + 1), end, {200, 190}, {x, y}, kRewardTile);
        // A full-size green mark, made before the picture and name so that it comes first among
        // the tile's children.
        RectTransform* mark = Box("Unlocked", item->transform(), {200, 190}, {0, 0}, kGreen);
        Hidden(mark->gameObject());
        PictureOverName(item->transform(), pictures[i], rewards[i], 26);
        item->gameObject()->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(
            PinSurvivalManager::kLockedRewardOpacity);
        // Stored in loop order, so the list index is the reward index.
        mode->endGameRewardItems.push_back(item->gameObject());
    }

    RectTransform* extraBg = Stretched("PinSurvivalExtraChanceBackground", root);
    extraBg->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    mode->extraChanceBackgroud = Hidden(extraBg->gameObject());
    RectTransform* extra = Box("PinSurvivalExtraChance", root, {860, 700}, {0, 0}, kPanel);
    Transform* e = extra->transform();
    Text("Title", Holder("TitleWrap", e, {800, 200}, {0, 200})->transform(),
         "OUT OF BALLS!\nOne more throw?", 56, true);
    // Both buttons stay active inside the hidden popup, so showing the popup is enough to show
    // them.
    mode->extraChanceRVButton = ButtonObject(
        TextButton("ExtraChanceButton", e, "WATCH A VIDEO", {600, 150}, {0, -80}, kSurvival, 48));
    mode->extraChanceNoThanksButton = ButtonObject(
        TextButton("NoThanksButton", e, "NO THANKS", {400, 100}, {0, -250}, kPanel, 40));
    mode->extraChancePopup = Hidden(extra->gameObject());
    return mode;
}

}  // namespace

SideModes BuildSideModes(GameUIManager* ui, const Match::MatchObjects& match, Transform* uiRoot,
                         Transform* menu) {
    SideModes out;
    // A null menu becomes a null home, which lets one check below cover every missing parent.
    Transform* home = menu ? menu->Find("Home") : nullptr;
    Transform* hud = ui && ui->hudObject ? ui->hudObject->transform() : nullptr;
    // Checked before anything is created, so a failure leaves no half-built mode. The caller then
    // gets the default SideModes and must be ready for it.
    if (!home || !hud || !uiRoot) {
        Engine::Debug::LogError("SideModes: no home screen or HUD to build on");
        return out;
    }
    // Looked up once and shared by both modes. If nothing is found, that result is passed on as it
    // is.
    auto* shop = Engine::FindFirstObjectByType<ShopUI>(true);
    auto* bags = Engine::FindFirstObjectByType<LootBoxManager>(true);
    out.hundredPins = BuildHundredPins(ui, match, uiRoot, home, hud);
    out.pinSurvival = BuildPinSurvival(ui, match, uiRoot, home, hud);
    // The casts give both list elements one type; without them the braces would mix two pointer
    // types and not compile.
    for (SideModeManager* mode : {static_cast<SideModeManager*>(out.hundredPins),
                                  static_cast<SideModeManager*>(out.pinSurvival)}) {
        mode->shopUI = shop;
        mode->lootBoxManager = bags;
    }
    return out;
}

}  // namespace Content::SideModes
