/*
 * Builds the widget trees of the league ladder and the league selection screen and hands their
 * parts to the components that drive them. The selection card and the map preview are registered
 * as templates under a name; the screens keep only that name, so RegisterLeagueContent has to run
 * before either is instantiated. The ladder's tabs are built directly, one per league in the
 * default assets, while the selection screen gets an empty scrolling row for its cards. Value
 * texts are created empty and state-dependent blocks go through Hidden, so what appears depends on
 * the driving component. Several of those blocks share one place and are meant as alternatives.
 */
#include "content/leagues/LeagueScreens.h"

#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalSnapScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/LeagueSelectItemUI.h"
#include "game/match/modes/LeagueSelectUI.h"
#include "game/match/modes/LeagueTabUI.h"
#include "game/match/modes/LeagueUI.h"

namespace Content::Leagues {

using namespace Content::Menu::Widgets;
using Content::Menu::kCircleSprite;
using Content::Menu::kRoundedSprite;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

namespace {

constexpr Color kLockShade{0.02f, 0.03f, 0.08f, 0.6f};
constexpr Color kWarning{0.9f, 0.3f, 0.25f, 1};
constexpr Color kLoss{0.95f, 0.45f, 0.4f, 1};
constexpr Color kCaption{0.75f, 0.8f, 0.95f, 1};
// Alpha 0: the scroll views get an Image that draws nothing, so the panel behind them shows
// through.
constexpr Color kClear{1, 1, 1, 0};
constexpr const char* kTrophySprite = "UI/Trophy";
constexpr const char* kCoinSprite = "UI/Coin";
constexpr const char* kXpSprite = "UI/SkillPoint";

// Card height also sets the height of the scroll view, and card width its side padding, so both
// follow a change made here.
constexpr Vector2 kCardSize{900, 1180};
// Card and gap add up to 1080, the width the selection row is designed for. A centred card covers
// 90 to 990 and the next one starts at 1170, which is 90 past the edge.
constexpr float kCardSpacing = 180;  // the neighbours stay off the screen
constexpr Vector2 kTabSize{960, 640};

Image* ImageOf(RectTransform* rt) {
    return rt->gameObject()->GetComponent<Image>();
}

// A label in a holder of its own, aligned as asked.
Label* TextAt(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
              const std::string& text, float fontSize, bool bold = false,
              Label::Alignment alignment = Label::Alignment::MiddleCenter) {
    Label* label = Text("Text", Holder(name, parent, size, at)->transform(), text, fontSize, bold);
    label->alignment = alignment;
    return label;
}

// A read-only bar: the slider is not interactable, so its value changes from code alone. The fill
// is anchored to the left edge over the full height with no width of its own, which leaves its
// extent to the slider.
Engine::UI::Slider* Progress(Transform* parent, Vector2 size, Vector2 at) {
    RectTransform* back = Box("ProgressSlider", parent, size, at, kPanelDark, kRoundedSprite);
    RectTransform* area = Stretched("Fill Area", back->transform());
    RectTransform* fill = Box("Fill", area->transform(), {0, 0}, {0, 0}, kGreen, kRoundedSprite);
    fill->SetAnchors({0, 0}, {0, 1});
    auto* slider = back->gameObject()->AddComponent<Engine::UI::Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    return slider;
}

// An icon and a value beside it.
Label* IconValue(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                 Color colour) {
    // Measured from the holder's middle, the icon covers -115 to -55 and the value -50 to 120,
    // which fills the 240 width and leaves a gap of 5.
    RectTransform* holder = Holder(name, parent, {240, 70}, at);
    Box("Icon", holder->transform(), {60, 60}, {-85, 0}, Color::white(), icon);
    Label* value = TextAt("Value", holder->transform(), {170, 70}, {35, 0}, "", 44, true,
                          Label::Alignment::MiddleLeft);
    value->color = colour;
    return value;
}

// ---- the selection card ----

void CardTop(LeagueSelectItemUI& card, Transform* t) {
    RectTransform* backdrop = Box("IconBackground", t, {240, 240}, {-290, 430},
                                  Color(0.25f, 0.32f, 0.6f, 1), kCircleSprite);
    card.iconBackground = ImageOf(backdrop);
    // The icon and the lock are children of the round backdrop and move with it. The lock is
    // created after the icon because later siblings draw on top, and its shade has to cover the
    // picture.
    card.icon = ImageOf(Box("Icon", backdrop->transform(), {190, 190}, {0, 0}, Color::white()));
    card.lockOverlay =
        Hidden(Box("Lock", backdrop->transform(), {240, 240}, {0, 0}, kLockShade, kCircleSprite)
                   ->gameObject());
    card.nameText = TextAt("Name", t, {520, 100}, {150, 480}, "", 66, true);
    RectTransform* current = Box("Current", t, {300, 56}, {150, 405}, kGreen, kRoundedSprite);
    Text("Text", current->transform(), "CURRENT LEAGUE", 30, true);
    card.currentLeagueMarker = Hidden(current->gameObject());

    // The Locked and Reached blocks are both centred on {150, 330}: one names the trophies still
    // required, the other shows progress between two thresholds. Only one of them may be visible
    // at a time, or their texts overlap.
    RectTransform* locked = Holder("Locked", t, {560, 80}, {150, 330});
    TextAt("Caption", locked->transform(), {300, 80}, {-120, 0}, "REQUIRES", 38, true);
    Box("Trophy", locked->transform(), {60, 60}, {60, 0}, Color::white(), kTrophySprite);
    card.lockedRequiredTrophiesText = TextAt("Value", locked->transform(), {180, 80}, {180, 0}, "",
                                             44, true, Label::Alignment::MiddleLeft);
    card.lockedBlock = Hidden(locked->gameObject());

    RectTransform* reached = Holder("Reached", t, {600, 80}, {150, 330});
    card.requiredTrophiesText = TextAt("From", reached->transform(), {110, 80}, {-245, 0}, "", 36);
    // The bar spans -180 to 180, and the two numbers fill the rest of the 600 wide holder, from
    // -300 to -190 and from 190 to 300.
    card.progressSlider = Progress(reached->transform(), {360, 34}, {0, 0});
    card.nextRequiredTrophiesText = TextAt("To", reached->transform(), {110, 80}, {245, 0}, "", 36);
    card.reachedBlock = Hidden(reached->gameObject());
}

// Lays out the figures of the league as captioned values, two above and three below, then the lock
// marker and the play button.
void CardRules(LeagueSelectItemUI& card, Transform* t) {
    RectTransform* rules = Box("Rules", t, {820, 300}, {0, 110}, kPanelDark, kRoundedSprite);
    Transform* r = rules->transform();
    // Each cell is two labels around y, the caption 36 above and the value 14 below. For y = 80
    // they sit at 116 and 66 inside the rules box. The value label is returned because its text is
    // filled in later, while the caption stays fixed.
    auto row = [&](const std::string& name, float x, float y, const std::string& caption,
                   Color colour) {
        TextAt(name + "Caption", r, {380, 50}, {x, y + 36}, caption, 30, false)->color = kCaption;
        Label* value = TextAt(name, r, {380, 60}, {x, y - 14}, "", 46, true);
        value->color = colour;
        return value;
    };
    card.trophiesWonText = row("TrophiesWon", -200, 80, "TROPHIES WON", kGreen);
    card.trophiesLostText = row("TrophiesLost", 200, 80, "TROPHIES LOST", kLoss);
    card.pinDifficultyText = row("PinDifficulty", -270, -60, "PIN RESISTANCE", Color::white());
    card.coinBonusText = row("CoinBonus", 0, -60, "COINS", Color::white());
    card.xpBonusText = row("XpBonus", 270, -60, "XP", Color::white());

    // The marker and the play button have the same size and place, so the card shows either LOCKED
    // or PLAY.
    RectTransform* lock = Box("LockMarker", t, {600, 150}, {0, -490}, kPanelDark, kRoundedSprite);
    Text("Text", lock->transform(), "LOCKED", 56, true)->color = kCaption;
    card.lockMarker = Hidden(lock->gameObject());
    // Autoplay and players alike look for "PlayButton".
    card.playButton = TextButton("PlayButton", t, "PLAY", {600, 150}, {0, -490});
    // The card stores the button component rather than its object, so the object is switched off
    // here instead of through Hidden.
    card.playButton->gameObject()->SetActive(false);
}

void CardEquipment(LeagueSelectItemUI& card, Transform* t) {
    // The ok and warning bars cover the same rectangle and differ in colour and text label; one at
    // most should be visible. The message below them is separate and is not hidden, only empty.
    RectTransform* ok = Box("EquipmentOk", t, {820, 70}, {0, -70}, kGreen, kRoundedSprite);
    card.okPowerText = Text("Text", ok->transform(), "", 36, true);
    card.okBlock = Hidden(ok->gameObject());
    RectTransform* warning =
        Box("EquipmentWarning", t, {820, 70}, {0, -70}, kWarning, kRoundedSprite);
    card.warningPowerText = Text("Text", warning->transform(), "", 36, true);
    card.warningBlock = Hidden(warning->gameObject());
    card.messageText = TextAt("EquipmentMessage", t, {820, 90}, {0, -145}, "", 32);
}

void CardMaps(LeagueSelectItemUI& card, Transform* t) {
    RectTransform* maps = Holder("Maps", t, {820, 200}, {0, -275});
    for (int i = 0; i < LeagueSelectUI::kPackSlots; ++i) {
        // Slots are 250 wide at a step of 275, so 25 stays free between them. The indices 0, 1 and
        // 2 give x = -275, 0 and 275, which is centred for three slots; another slot count needs a
        // new starting x.
        const Vector2 at{-275.0f + 275.0f * static_cast<float>(i), 25};
        RectTransform* border = Box("Pack" + std::to_string(i + 1), maps->transform(), {250, 150},
                                    at, Color(0.55f, 0.62f, 0.85f, 1), kRoundedSprite);
        // The slot holds pointers into the widget tree, so the copy in the vector still refers to
        // the same objects. Its position in the vector matches the number in the object's name
        // less one.
        LeagueSelectItemUI::PackSlot slot;
        slot.root = border->gameObject();
        slot.border = ImageOf(border);
        slot.icon = ImageOf(Box("Icon", border->transform(), {230, 130}, {0, 0}, Color::white()));
        slot.name = TextAt("Name", border->transform(), {260, 44}, {0, -98}, "", 30, true);
        card.packSlots.push_back(slot);
        // The root switched off here is the one kept in the slot, so activating slot.root brings
        // back border, icon and name together.
        border->gameObject()->SetActive(false);
    }
}

// Builds one complete card and returns its root, ready to serve as a template. The component is
// added before the four helpers run, since they write the widgets they create into its fields.
GameObject* BuildCard() {
    RectTransform* root = RectTransform::Create(kLeagueSelectCard);
    root->SetSizeDelta(kCardSize);
    root->gameObject()->AddComponent<Image>()->color = kPanel;
    auto* element = root->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    // The size is given twice, on the rectangle and as the preferred size for layout; the two must
    // stay equal, or the row's spacing no longer fits what is drawn.
    element->preferredWidth = kCardSize.x;
    element->preferredHeight = kCardSize.y;
    auto* card = root->gameObject()->AddComponent<LeagueSelectItemUI>();
    Transform* t = root->transform();
    CardTop(*card, t);
    CardRules(*card, t);
    CardEquipment(*card, t);
    CardMaps(*card, t);
    return root->gameObject();
}

// ---- the ladder ----

GameObject* BuildMapPreview() {
    // A template has no parent of its own; it gets one when an instance is placed in a tab's map
    // row.
    RectTransform* root = Box(kMapPreview, nullptr, {300, 200}, {0, 0},
                              Color(0.55f, 0.62f, 0.85f, 1), kRoundedSprite);
    auto* element = root->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    // The row lays out the previews at their shown size (scale 0.55).
    element->preferredWidth = 300 * LeagueUI::kMapPreviewScale;
    element->preferredHeight = 200 * LeagueUI::kMapPreviewScale;
    auto* preview = root->gameObject()->AddComponent<MapPreviewUI>();
    preview->border = ImageOf(root);
    preview->image = ImageOf(Box("Image", root->transform(), {280, 140}, {0, 20}, Color::white()));
    preview->nameText = TextAt("Name", root->transform(), {300, 50}, {0, -70}, "", 34, true);
    RectTransform* lock =
        Box("Lock", root->transform(), {300, 200}, {0, 0}, kLockShade, kRoundedSprite);
    Box("Padlock", lock->transform(), {80, 80}, {0, 20}, kCaption, kCircleSprite);
    preview->lockObject = Hidden(lock->gameObject());
    // Created after the lock shade, so the badge is drawn above it even on a locked map.
    RectTransform* badge =
        Box("New", root->transform(), {120, 56}, {110, 85}, kBadge, kRoundedSprite);
    Text("Text", badge->transform(), "NEW", 34, true);
    preview->newBadge = Hidden(badge->gameObject());
    return root->gameObject();
}

// Builds the tab of one league. The rank counts from 0 and the object name from 1, so rank 0
// becomes LeagueTab1. No league data is read here; the rank serves for the name alone, and the
// returned component carries the widgets to be filled.
LeagueTabUI* BuildTab(int rank, Transform* parent) {
    RectTransform* root = Box("LeagueTab" + std::to_string(rank + 1), parent, kTabSize, {0, 0},
                              kPanel, kRoundedSprite);
    auto* element = root->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredWidth = kTabSize.x;
    element->preferredHeight = kTabSize.y;
    auto* tab = root->gameObject()->AddComponent<LeagueTabUI>();
    Transform* t = root->transform();

    RectTransform* label = Box("NameLabel", t, {620, 100}, {130, 250}, kPanelDark, kRoundedSprite);
    tab->labelBackground = ImageOf(label);
    tab->leagueNumberText = TextAt("Number", label->transform(), {200, 100}, {-190, 0}, "", 32,
                                   false, Label::Alignment::MiddleLeft);
    tab->nameText = TextAt("Name", label->transform(), {400, 100}, {90, 0}, "", 52, true);

    RectTransform* backdrop = Box("IconBackground", t, {210, 210}, {-340, 170},
                                  Color(0.25f, 0.32f, 0.6f, 1), kCircleSprite);
    tab->iconBackground = ImageOf(backdrop);
    tab->icon = ImageOf(Box("Icon", backdrop->transform(), {170, 170}, {0, 0}, Color::white()));

    // The four values form a grid, with columns at x = 20 and 280 and rows at y = 150 and 75. Won
    // and lost trophies share an icon and are told apart by colour.
    tab->trophiesWonText = IconValue("TrophiesWon", t, {20, 150}, kTrophySprite, kGreen);
    tab->trophiesLostText = IconValue("TrophiesLost", t, {280, 150}, kTrophySprite, kLoss);
    tab->coinsMultiplierText = IconValue("Coins", t, {20, 75}, kCoinSprite, Color::white());
    tab->xpMultiplierText = IconValue("Xp", t, {280, 75}, kXpSprite, Color::white());

    tab->lootBoxImage = ImageOf(Box("LootBoxImage", t, {130, 130}, {-340, -40}, Color::white()));
    tab->lootBoxTitleText = TextAt("LootBoxTitle", t, {620, 60}, {130, -10}, "", 40, true,
                                   Label::Alignment::MiddleLeft);
    // The three odds labels are centred at x = -70, 135 and 340 under the loot box title, and
    // their order in the vector is left to right.
    for (int i = 0; i < 3; ++i)
        tab->oddsTexts.push_back(TextAt("Odds" + std::to_string(i + 1), t, {210, 50},
                                        {-70.0f + 205.0f * static_cast<float>(i), -65}, "", 32));

    tab->progressSlider = Progress(t, {560, 36}, {40, -135});
    RectTransform* frame =
        Box("ProgressFrame", t, {170, 60}, {400, -135}, kPanelDark, kRoundedSprite);
    // Shown with the count of the league's slider animation.
    tab->progressFrame = Hidden(frame->gameObject());
    tab->progressText = Text("Text", frame->transform(), "", 36, true);
    // The marker ends at x = -295, left of the progress bar that starts at -240, so both can be
    // visible together.
    RectTransform* marker = Box("Current", t, {90, 90}, {-340, -135}, kGreen, kCircleSprite);
    Text("Text", marker->transform(), "YOU", 30, true);
    tab->currentLeagueMarker = Hidden(marker->gameObject());

    RectTransform* row = Holder("Maps", t, {900, 120}, {0, -215});
    auto* layout = row->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // With child control off, the group positions the previews but does not resize them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->spacing = 20;
    layout->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleCenter;
    tab->mapRow = row->transform();

    // Centred at -292 and 56 high, the strip ends at -320, flush with the bottom edge of the 640
    // high tab.
    RectTransform* bottom = Box("BottomLabel", t, {960, 56}, {0, -292}, kPanelDark, kRoundedSprite);
    tab->bottomLabelBackground = ImageOf(bottom);
    tab->bottomLeagueNumberText = TextAt("Number", bottom->transform(), {300, 56}, {-300, 0}, "",
                                         30, false, Label::Alignment::MiddleLeft);
    tab->bottomNameText = TextAt("Name", bottom->transform(), {400, 56}, {200, 0}, "", 30, true,
                                 Label::Alignment::MiddleRight);
    return tab;
}

}  // namespace

// The build functions are passed on uncalled, so this can run before any canvas exists.
void RegisterLeagueContent() {
    Engine::Templates::Register(kLeagueSelectCard, BuildCard);
    Engine::Templates::Register(kMapPreview, BuildMapPreview);
}

// The component goes on the canvas and not on the ladder's root, so hiding the root does not
// switch off the component that has to show it again.
void BuildLeagueLadder(GameObject* canvas, Transform* menu) {
    auto* ladder = canvas->AddComponent<LeagueUI>();
    ladder->mapPreviewPrefab = {kMapPreview};
    RectTransform* root = Stretched("LeagueLadder", menu);
    // The first sibling is drawn first, which keeps the menu's bars on top of the ladder.
    root->transform()->SetAsFirstSibling();
    ladder->leagueUI = Hidden(root->gameObject());
    RectTransform* title =
        Box("Panel", root->transform(), {960, 120}, {0, 760}, kPanel, kRoundedSprite);
    Text("Title", title->transform(), "LEAGUES", 72, true);

    // The visible panel and the scroll view are separate boxes of the same size and place: the
    // panel is created first to lie behind, and the view's own image is clear.
    Box("ListBackground", root->transform(), {1000, 1380}, {0, 0}, kPanelDark, kRoundedSprite);
    RectTransform* view = Box("List", root->transform(), {1000, 1380}, {0, 0}, kClear);
    auto* scroll = VerticalScrollList(view, 30, 20, 20);
    RectTransform* content = scroll->content.Get();
    ladder->scrollRect = scroll;

    const auto assets = LeagueAssets::Default();
    // Without assets the count is 0: the screen still gets its title and an empty list, and
    // leagueTabs stays empty.
    const int leagues = assets ? static_cast<int>(assets->leagues.size()) : 0;
    // Sized before the loop, because tabs are built from the highest rank down but stored by rank.
    // With three leagues the loop builds ranks 2, 1 and 0, so LeagueTab3 tops the list while
    // leagueTabs[0] is the bottom tab. The count is a signed int so that the countdown can pass
    // below 0 and stop.
    ladder->leagueTabs.resize(static_cast<size_t>(leagues));
    // The ladder climbs: the first league at the bottom of the list.
    for (int rank = leagues - 1; rank >= 0; --rank)
        ladder->leagueTabs[static_cast<size_t>(rank)] = BuildTab(rank, content->transform());
}

// Fills in an existing screen component, which must not be null. The background and the page are
// siblings with the same anchors, so a change to one band has to be made to the other. On a root
// 1920 high the band runs from about 307 to 1786.
void BuildLeagueSelect(LeagueSelectUI* screen, Transform* root) {
    // Between the top bar and the tab bar, whose back button leads home.
    RectTransform* background = Box("LeagueSelectBackground", root, {0, 0}, {0, 0}, kDark);
    background->SetAnchors({0, 0.16f}, {1, 0.93f});
    screen->leagueSelectBackground = Hidden(background->gameObject());

    RectTransform* page = Stretched("LeagueSelect", root);
    page->SetAnchors({0, 0.16f}, {1, 0.93f});
    screen->leagueSelectUI = Hidden(page->gameObject());
    TextAt("Title", page->transform(), {1000, 110}, {0, 660}, "CHOOSE YOUR LEAGUE", 60, true);

    RectTransform* view = Box("Cards", page->transform(), {1080, 1200}, {0, -50}, kClear);
    view->SetAnchors({0, 0.5f}, {1, 0.5f});
    // With the anchors stretched sideways, the width here is added to the page's width, so 0 means
    // exactly as wide as the page. The height is 1200, leaving 10 above and below a centred card.
    view->SetSizeDelta({0, kCardSize.y + 20});
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->vertical = false;
    // Without inertia the row does not coast after a drag, which would work against the snapping
    // added below.
    scroll->inertia = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    // Pinned to the left edge at full height with the pivot on that edge, the content grows only
    // to the right as cards are added.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->spacing = kCardSpacing;
    layout->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleLeft;
    // A padding of 90 on each side centres the first and the last card. The total width becomes
    // 1080 per card: three cards give 90 + 3 * 900 + 2 * 180 + 90 = 3240, so each card is one full
    // page. Card width, spacing and padding have to change together to keep this.
    layout->padding.left = (1080 - kCardSize.x) / 2;
    layout->padding.right = (1080 - kCardSize.x) / 2;
    // The cards arrive later, so the width cannot be set here; the fitter takes it from the layout
    // group's preferred width.
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->horizontalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    auto* snap = view->gameObject()->AddComponent<Engine::UI::HorizontalSnapScroller>();
    snap->scrollView = scroll;

    // The screen receives the content's transform as the parent for its cards, not the view,
    // because the layout group and the fitter act on the content's children.
    screen->leagueSelectScroll = content->transform();
    screen->scrollSnap = snap;
    screen->leagueSelectItemPrefab = {kLeagueSelectCard};
}

}  // namespace Content::Leagues
