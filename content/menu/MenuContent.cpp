/*
 * Builds the menu's UI tree, the screens that open over it and the player's menu bowlers in code,
 * and stores pointers to the pieces in the components that drive them. Templates are registered by
 * name first, and the list fields later carry only those names. The build functions share state
 * through the canvas: BuildMenuServices looks up components that BuildMenu and
 * BuildCharacterCreation add there, so it belongs after both. Creation order also sets drawing
 * order, since later siblings cover earlier ones. Pieces that open on demand are built hidden, and
 * some child names and child positions are relied on by lookups.
 */
#include "content/menu/MenuContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/menu/InventoryContent.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/ShopContent.h"
#include "content/menu/SkillTreeContent.h"
#include "content/visuals/BowlerModel.h"
#include "content/visuals/VisualTextures.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/CharacterCreation.h"
#include "game/shell/economy/DailyRewardItemUI.h"
#include "game/shell/economy/DailyRewards.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/economy/Shop.h"
#include "game/shell/economy/SkinManager.h"
#include "game/shell/economy/menu/InventoryUI.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/economy/menu/SkillTreeUI.h"
#include "game/shell/menu/MobileKeyboard.h"
#include "game/shell/menu/SettingsUI.h"
#include "game/shell/menu/TabBar.h"
#include "game/shell/menu/TopBar.h"

namespace Content::Menu {

using namespace Widgets;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

namespace {

// Neutral fill for things that are off or empty: the bag progress slots, the locked marker and the
// OFF side of a settings toggle.
constexpr Color kSlot{0.25f, 0.28f, 0.40f, 0.9f};
// White with zero alpha: the image draws nothing but still gives a button a surface to be tapped
// on, as on the tabs and the full-screen tap area.
constexpr Color kClear{1, 1, 1, 0};
// Height a reel card asks of a layout. The card's own rect is 20 shorter, 280, and the reel's list
// height is a multiple of this value, so cards and list change together.
constexpr float kReelCardHeight = 300;
// In drawing order: the openings cover the reel screen, which stays up under the prize.
constexpr const char* kLootBoxScreens[] = {"LootBox", "LootBoxWon", "LootBagOpen", "LootBagOpen3D",
                                           "LootBagWhiteScreen"};
// Number of cards the reel's list has room for. The list has no size fitter: its height is fixed
// at 300 * 30 = 9000, so a reel filled with a different number of cards needs this constant
// changed too.
constexpr int kReelCards = 30;

// Where the player's menu bowlers stand (their origin is half a metre above the feet):
// beside the first lane, turned to face the camera rig's menu shots.
constexpr Vector3 kMenuBowlerAt{-5, 0.5f, -3};
// Five units along x from the menu bowler, at the same height and depth, so that each of the two
// figures can have a camera shot of its own.
constexpr Vector3 kGalleryBowlerAt{-10, 0.5f, -3};

template <class C>
C* Add(RectTransform* rt) {
    return rt->gameObject()->AddComponent<C>();
}

// Gives null when the object has no Image. The callers here pass what Box has just built, then
// store the result in a component's field.
Image* ImageOf(RectTransform* rt) {
    return rt->gameObject()->GetComponent<Image>();
}

// Wraps a lambda for an onClick listener that has to capture something, such as a tab index or a
// setting's name. Handlers that are plain member functions use Delegate::Bind instead.
Engine::Delegate<void()> Call(std::function<void()> fn) {
    return Engine::Delegate<void()>(std::move(fn));
}

// ---- templates ----

// The item part of a reel card or of the prize screen: the label, the shadow and the four
// images, one of which shows the item.
void ItemParts(Transform* at) {
    // The child names made here are a contract: BuildLootBoxScreens finds "Text Wrap" and the four
    // "Item ..." images by name to enlarge them for the prize screen. Renaming one here breaks
    // that lookup, whose result is used without a null check.
    RectTransform* wrap = Holder("Text Wrap", at, {300, 60}, {0, -110});
    // Long item names shrink to one line rather than spill below the card.
    Label* label = Text("Item Label", wrap->transform(), "", 34, true);
    // Best fit picks a size between 20 and 34 for the text, so a short name keeps the full 34 and
    // a long one shrinks, but never below 20.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = 34;
    Box("Shadow", at, {180, 30}, {0, -60}, Color(0, 0, 0, 0.3f), kCircleSprite);
    // The four images share one spot and all start hidden, so whoever fills the card must turn on
    // the one that matches the item. With two on, the later one in this list would cover the
    // earlier.
    for (const char* image : {"Item Ball", "Item Shirt", "Item Shoes", "Item Gloves"})
        Hidden(Box(image, at, {170, 170}, {0, 20}, Color::white())->gameObject());
}

// Matches the rarity by its exact, case-sensitive name. "Common" has no branch of its own: it gets
// the grey at the end, as does any name not listed, so a misspelt rarity shows up as grey rather
// than as an error.
Color RarityColour(const std::string& rarity) {
    if (rarity == "Rare") return {0.2f, 0.45f, 0.95f, 1};
    if (rarity == "Mythic") return {0.65f, 0.25f, 0.9f, 1};
    if (rarity == "Tournament") return {0.98f, 0.72f, 0.15f, 1};
    return {0.45f, 0.5f, 0.6f, 1};
}

// The builder keeps rarity as its own copy but name as a bare pointer, so the string passed as
// name has to outlive the registration. A constant or a literal does; the c_str() of a temporary
// string would not.
void RegisterLootCard(const char* name, const std::string& rarity) {
    Engine::Templates::Register(name, [name, rarity] {
        RectTransform* card = RectTransform::Create(name);
        card->SetSizeDelta({320, kReelCardHeight - 20});
        Add<Image>(card)->color = RarityColour(rarity);
        // The layout element asks for 300 while the rect above is 280 tall; the 20 between them is
        // the gap meant to separate neighbouring cards.
        auto* element = Add<Engine::UI::LayoutElement>(card);
        element->preferredHeight = kReelCardHeight;
        element->preferredWidth = 320;
        ItemParts(card->transform());
        return card->gameObject();
    });
}

void RegisterDailyCard() {
    Engine::Templates::Register(kDailyRewardCard, [] {
        RectTransform* card = RectTransform::Create(kDailyRewardCard);
        card->SetSizeDelta({860, 190});
        Add<Image>(card)->color = kPanel;
        auto* element = Add<Engine::UI::LayoutElement>(card);
        element->preferredHeight = 200;
        element->preferredWidth = 860;
        auto* ui = card->gameObject()->AddComponent<DailyRewardItemUI>();
        // The whole card is the button, with its own panel image as the target graphic. The
        // "CLAIM" box further down is only a marker and has no Button of its own, so a listener
        // belongs on ui->button.
        ui->button = card->gameObject()->AddComponent<Button>();
        ui->button->targetGraphic = card->gameObject()->GetComponent<Image>();
        Transform* t = card->transform();
        RectTransform* day = Box("Day", t, {120, 120}, {-350, 0}, kPanelDark, kRoundedSprite);
        ui->dayText = Text("Text", day->transform(), "01", 52, true);
        ui->shirtIcon = ImageOf(Box("ShirtIcon", t, {140, 140}, {-190, 0}, Color::white()));
        ui->shoesIcon = ImageOf(Box("ShoesIcon", t, {140, 140}, {-190, 0}, Color::white()));
        ui->bagIcon = ImageOf(Box("BagIcon", t, {140, 140}, {-190, 0}, Color::white()));
        ui->defaultIcon = ImageOf(Box("Icon", t, {140, 140}, {-190, 0}, Color::white()));
        // The four icons lie on the same spot at (-190, 0). Only the default one stays on; code
        // that shows another must also hide the default, or the two overlap.
        for (auto* icon : {ui->shirtIcon.Get(), ui->shoesIcon.Get(), ui->bagIcon.Get()})
            icon->gameObject()->SetActive(false);
        RectTransform* name = Holder("Name", t, {420, 70}, {90, 30});
        ui->nameText = Text("Text", name->transform(), "", 38, true);
        ui->nameText->alignment = Label::Alignment::MiddleLeft;
        RectTransform* quantity = Holder("Quantity", t, {420, 60}, {90, -40});
        ui->quantityText = Text("Text", quantity->transform(), "", 34);
        ui->quantityText->alignment = Label::Alignment::MiddleLeft;
        ui->rareMarker =
            Hidden(Box("RareMarker", t, {40, 40}, {390, 60}, RarityColour("Rare"), kCircleSprite)
                       ->gameObject());
        ui->mythicMarker = Hidden(
            Box("MythicMarker", t, {40, 40}, {390, 10}, RarityColour("Mythic"), kCircleSprite)
                ->gameObject());
        // Created after the name, amount and icons so that its translucent black dims them. It
        // starts with no size, and the anchors on the next line stretch it over the whole card.
        RectTransform* claimed = Box("Claimed", t, {0, 0}, {0, 0}, Color(0, 0, 0, 0.45f));
        claimed->SetAnchors({0, 0}, {1, 1});
        // Where the claim button was, clear of the reward's name and amount.
        Text("Text", Holder("TextWrap", claimed->transform(), {240, 70}, {300, -45})->transform(),
             "CLAIMED", 40, true);
        // A short green bar under the day badge, at the same x of -350. It is 30 tall around y =
        // -110, so it runs from -95 to -125, across the card's lower edge and towards the next
        // day's card. It is hidden and shown with the dimming layer, as both are in
        // claimedMarkers.
        RectTransform* line = Box("ClaimedLine", t, {12, 30}, {-350, -110}, kGreen);
        ui->claimedMarkers = {Hidden(claimed->gameObject()), Hidden(line->gameObject())};
        RectTransform* claimable =
            Box("Claimable", t, {200, 70}, {300, -45}, kAccent, kRoundedSprite);
        Text("Text", claimable->transform(), "CLAIM", 34, true);
        ui->claimableMarker = Hidden(claimable->gameObject());
        RectTransform* locked = Box("Locked", t, {70, 70}, {340, -45}, kSlot, kCircleSprite);
        ui->lockedMarker = Hidden(locked->gameObject());
        return card->gameObject();
    });
    // An empty block 120 tall for the end of the list, so that the last card can scroll clear of
    // the list's lower edge. It has no image and draws nothing.
    Engine::Templates::Register(kDailyRewardSpacer, [] {
        RectTransform* spacer = RectTransform::Create(kDailyRewardSpacer);
        spacer->SetSizeDelta({860, 120});
        Add<Engine::UI::LayoutElement>(spacer)->preferredHeight = 120;
        return spacer->gameObject();
    });
}

// ---- the home screen ----

// A round side button laid out as the home screen reads it: child 0 its icon, child 1 the
// free-offer highlight, child 2 a holder of the timer icon (0) and the label (1).
Button* OfferButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                    const std::string& caption) {
    // The order of the Box and Holder calls below fixes the child indexes listed above. The
    // caption is added last, as child 3, so that it does not shift the three the home screen
    // reads; anything new should go after it.
    Button* button = ImageButton(name, parent, {190, 190}, at, kPanel, kCircleSprite);
    Transform* t = button->transform();
    Box("Icon", t, {120, 120}, {0, 15}, Color::white(), icon);
    Hidden(Box("Highlight", t, {220, 220}, {0, 0}, kAccent, kRingSprite)->gameObject());
    RectTransform* holder = Holder("Holder", t, {240, 60}, {0, -120});
    Box("TimerIcon", holder->transform(), {44, 44}, {-100, 0}, Color::white(), kRingSprite);
    Text("Label",
         Box("Label", holder->transform(), {200, 56}, {10, 0}, kPanelDark, kRoundedSprite)
             ->transform(),
         "", 32, true);
    Text("Caption", Holder("CaptionWrap", t, {240, 50}, {0, 125})->transform(), caption, 30, true);
    return button;
}

// Builds a display-only bar. The fill's anchors both start at the left edge and its size is zero,
// so it is empty until the slider, which gets it as fillRect, sets a value. Interaction is off so
// that a tap or drag cannot change the progress shown.
Engine::UI::Slider* ProgressSlider(Transform* parent, Vector2 size, Vector2 at) {
    RectTransform* back = Box("ProgressSlider", parent, size, at, kPanelDark, kRoundedSprite);
    RectTransform* area = Stretched("Fill Area", back->transform());
    RectTransform* fill = Box("Fill", area->transform(), {0, 0}, {0, 0}, kGreen, kRoundedSprite);
    fill->SetAnchors({0, 0}, {0, 1});
    auto* slider = Add<Engine::UI::Slider>(back);
    slider->fillRect = fill;
    slider->SetInteractable(false);
    return slider;
}

void BuildHome(GameManager* hub, GameUIManager* ui, MainMenuUI* home, Transform* menu) {
    RectTransform* root = Stretched("Home", menu);
    // The whole home screen hangs under this one root, so hiding the objects in hud hides it in
    // one go. BuildMenuServices later finds the same object by the path "Menu/Home" to add the
    // settings button, so the name "Home" must stay.
    home->hud.push_back(root->gameObject());
    Transform* t = root->transform();

    // The league and its trophy progress.
    // The panels leave room at their right for the settings button.
    RectTransform* league = Box("League", t, {860, 210}, {-50, 690}, kPanel);
    // The league panel is 860 wide and centred at -50, so it ends at x = 380. The settings button,
    // added by BuildMenuServices at x = 470 and 110 wide, starts at 415, which leaves 35 between
    // them.
    home->leagueBackgroundImage = league->gameObject()->GetComponent<Image>();
    home->leagueImage =
        ImageOf(Box("LeagueIcon", league->transform(), {170, 170}, {-325, 0}, Color::white()));
    RectTransform* index = Holder("LeagueIndex", league->transform(), {600, 56}, {90, 62});
    home->leagueIndexText = Text("Text", index->transform(), "", 38);
    home->leagueIndexText->alignment = Label::Alignment::MiddleLeft;
    RectTransform* name = Holder("LeagueName", league->transform(), {600, 70}, {90, 5});
    home->leagueNameText = Text("Text", name->transform(), "", 58, true);
    home->leagueNameText->alignment = Label::Alignment::MiddleLeft;
    home->leagueProgressionSlider = ProgressSlider(league->transform(), {580, 34}, {80, -62});

    // The league's bag and how close the player is to it.
    RectTransform* bag = Box("LootBag", t, {860, 200}, {-50, 470}, kPanel);
    home->lootBoxImage =
        ImageOf(Box("LootBagImage", bag->transform(), {170, 170}, {-325, 0}, Color::white()));
    RectTransform* bagName = Holder("LootBagName", bag->transform(), {600, 60}, {90, 55});
    home->lootBoxNameText = Text("Text", bagName->transform(), "", 44, true);
    home->lootBoxNameText->alignment = Label::Alignment::MiddleLeft;
    RectTransform* bagText = Holder("LootBagProgress", bag->transform(), {600, 50}, {90, 0});
    home->lootBoxText = Text("Text", bagText->transform(), "", 34);
    home->lootBoxText->alignment = Label::Alignment::MiddleLeft;
    for (int i = 0; i < 3; ++i) {
        // Three marks, 100 wide and 120 apart: x = -160, -40 and 80. Each has a grey slot that
        // always shows and a green marker on the same spot, created after the slot so that it
        // covers it once turned on. lootBoxProgression holds the markers from left to right.
        const Vector2 at{-160.0f + 120.0f * static_cast<float>(i), -60};
        Box("MarkerSlot" + std::to_string(i + 1), bag->transform(), {100, 28}, at, kSlot,
            kRoundedSprite);
        home->lootBoxProgression.push_back(
            Hidden(Box("Marker" + std::to_string(i + 1), bag->transform(), {100, 28}, at, kGreen,
                       kRoundedSprite)
                       ->gameObject()));
    }

    home->dailyRewardsButton =
        OfferButton("DailyRewardsButton", t, {-400, 230}, "Shop/Icons/free_lootbox", "DAILY");
    home->freeTicketWrap =
        OfferButton("FreeTicketButton", t, {400, 230}, "Shop/Icons/free_ticket", "TICKET");

    Button* play = TextButton("PlayButton", t, "PLAY", {600, 180}, {0, -600});
    play->onClick.AddListener(Engine::Delegate<void()>::Bind(hub, &GameManager::PressPlayButton));
    // The same play button is stored twice: in the UI manager's list of play buttons and in the
    // home screen's own field. Code that shows or hides it through one of them affects the other.
    ui->playButtons.push_back(play->gameObject());
    home->playButton = play->gameObject();
    // Sits exactly where the play button does and carries the same caption, but loads the
    // tutorial. It starts inactive; whoever turns it on should turn the play button off, or the
    // two lie on top of each other.
    Button* tutorial = TextButton("TutorialButton", t, "PLAY", {600, 180}, {0, -600});
    tutorial->onClick.AddListener(Engine::Delegate<void()>::Bind(hub, &GameManager::LoadTutorial));
    tutorial->gameObject()->SetActive(false);
    ui->tutoButton = tutorial->gameObject();
    // The practice lane's entry, above the play button; the training mode binds and shows it.
    Hidden(TextButton("TrainingButton", t, "TRAINING", {400, 110}, {0, -430}, kPanel, 44)
               ->gameObject());
}

void BuildTopBar(TopBar* bar, Transform* menu) {
    RectTransform* root = Holder("TopBar", menu, {1080, 110}, {0, 0});
    root->SetAnchors({0, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    // With the anchors now stretched across the parent, the x of the size delta is a margin added
    // to the parent's width, not a width. The 1080 given at creation would make the bar 1080 too
    // wide, so it is reset to 0; the height stays 110.
    root->SetSizeDelta({0, 110});
    root->SetAnchoredPosition({0, -10});
    struct Counter {
        const char* name;
        const char* icon;
        Engine::Ref<Label>* label;
    };
    // Each row pairs a counter's name and icon with the address of the TopBar field that receives
    // its label, so the loop can fill all five. A new currency needs a row here, a larger loop
    // bound and new spacing.
    const Counter counters[] = {{"Coins", "UI/Coin", &bar->coinsText},
                                {"Gems", "UI/Gem", &bar->gemsText},
                                {"SkillPoints", "UI/SkillPoint", &bar->skillPointsText},
                                {"Trophies", "UI/Trophy", &bar->trophiesText},
                                {"Tickets", "UI/Ticket", &bar->tournamentTicketsText}};
    for (int i = 0; i < 5; ++i) {
        const Counter& c = counters[i];
        // Boxes 200 wide at steps of 214 give x = -428, -214, 0, 214 and 428, so the row is
        // centred with gaps of 14 and spans 1056 in all.
        RectTransform* box =
            Box(c.name, root->transform(), {200, 84}, {-428.0f + 214.0f * static_cast<float>(i), 0},
                kPanelDark, kRoundedSprite);
        Box("Icon", box->transform(), {64, 64}, {-62, 0}, Color::white(), c.icon);
        RectTransform* text = Holder("Value", box->transform(), {120, 70}, {36, 0});
        *c.label = Text("Text", text->transform(), "0", 38, true);
    }
}

void BuildTabBar(TabBar* bar, Transform* menu) {
    RectTransform* root = Box("TabBar", menu, {0, 170}, {0, 0}, kPanelDark);
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetAnchoredPosition({0, 0});
    bar->barObject = root->gameObject();
    // This group sets each tab's width from the preferred width of the tab's content. A tab whose
    // active art is on asks for 250 and the others for 172, so switching the art is enough to make
    // the chosen tab wider.
    auto* layout = Add<Engine::UI::HorizontalLayoutGroup>(root);
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = true;
    layout->spacing = 4;
    layout->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleCenter;
    layout->padding.top = layout->padding.bottom = 8;
    // The position in this array is the tab's number everywhere else: it is passed to ShowTab,
    // compared with TabBar::kHomeTab and used to index bar->tabs for the notification badges.
    // Reordering the titles means updating all of these.
    const char* titles[5] = {"LEAGUE", "SHOP", "HOME", "SKILLS", "GEAR"};
    Engine::Ref<TabBar> tabs(bar);
    for (int i = 0; i < 5; ++i) {
        RectTransform* tab = RectTransform::Create("Tab" + std::to_string(i), root->transform());
        tab->SetSizeDelta({172, 150});
        Add<Image>(tab)->color = kClear;
        auto* tabLayout = Add<Engine::UI::HorizontalLayoutGroup>(tab);
        tabLayout->childControlWidth = true;
        tabLayout->childControlHeight = true;
        tabLayout->childForceExpandHeight = true;
        auto* button = Add<Button>(tab);
        // The listener captures the index by value, since i changes as the loop goes on, and tests
        // the TabBar reference on each tap, so a tap does nothing once the reference is empty.
        button->onClick.AddListener(Call([tabs, i] {
            if (tabs) tabs->ShowTab(i);
        }));
        for (const bool active : {true, false}) {
            RectTransform* art = Box(active ? "Tab Active" : "Tab Inactive", tab->transform(),
                                     {172, 150}, {0, 0}, active ? kAccent : kPanel, kRoundedSprite);
            // The art covers the tab's transparent image, which is the surface its Button is
            // tapped on. Taking the art out of raycasts lets taps through to it.
            art->gameObject()->GetComponent<Image>()->raycastTarget = false;
            Add<Engine::UI::LayoutElement>(art)->preferredWidth = active ? 250.0f : 172.0f;
            Text("Label", art->transform(), titles[i], 34, true);
            // Shows one art per tab: for the home tab "Tab Active" gives true == true and is on,
            // while "Tab Inactive" gives false == true and is off. For any other tab the two
            // results swap.
            art->gameObject()->SetActive(active == (i == TabBar::kHomeTab));
        }
        RectTransform* badge =
            Box("Notif Wrap", tab->transform(), {44, 44}, {0, 0}, kBadge, kCircleSprite);
        badge->SetAnchors({1, 1}, {1, 1});
        badge->SetAnchoredPosition({-24, -24});
        // The tab's layout group would otherwise treat the badge as one more column, squeeze the
        // art and undo its placement. Ignored by the layout, the badge stays pinned to the tab's
        // top right corner.
        Add<Engine::UI::LayoutElement>(badge)->ignoreLayout = true;
        Text("Text", badge->transform(), "!", 30, true);
        badge->gameObject()->SetActive(false);
        bar->tabs.push_back(tab->gameObject());
    }
    // Runs after the loop because it needs all the tabs in the list. Index 2, the home tab, is
    // skipped: it has a badge like the rest, but no field of the bar is bound to it here.
    bar->notifTournament = bar->tabs[0]->transform()->Find("Notif Wrap")->gameObject();
    bar->notifShop = bar->tabs[1]->transform()->Find("Notif Wrap")->gameObject();
    bar->notifSkillTree = bar->tabs[3]->transform()->Find("Notif Wrap")->gameObject();
    bar->notifInventory = bar->tabs[4]->transform()->Find("Notif Wrap")->gameObject();

    Button* back = TextButton("BackButton", menu, "BACK", {220, 100}, {0, 0}, kPanel, 40);
    // The button is a child of the menu rather than of the bar, so the bar's layout does not place
    // it. Anchored to the bottom left corner at height 250 and 100 tall, it stays above the bar,
    // which is 170 tall.
    RectTransform* backRect = RectTransform::Of(back->gameObject());
    backRect->SetAnchors({0, 0}, {0, 0});
    backRect->SetAnchoredPosition({140, 250});
    back->onClick.AddListener(Engine::Delegate<void()>::Bind(bar, &TabBar::PressBackButton));
    bar->backButtonObject = Hidden(back->gameObject());
}

// ---- what opens over the menu ----

void BuildDailyRewards(DailyRewards* daily, Transform* root) {
    RectTransform* background = Box("DailyRewardsBackground", root, {0, 0}, {0, 0}, kDark);
    // Between the top bar and the tab bar, whose back button closes the screen.
    background->SetAnchors({0, 0.16f}, {1, 0.93f});
    // The dark background and the panel are separate children of the root, each hidden on its own,
    // so opening or closing the screen means switching both. The background is made first so that
    // it lies behind the panel.
    daily->dailyRewardBackground = Hidden(background->gameObject());
    RectTransform* panel = Box("DailyRewards", root, {960, 1280}, {0, 80}, kPanel);
    daily->dailyRewardPanel = Hidden(panel->gameObject());
    Text("Title", Holder("TitleWrap", panel->transform(), {900, 110}, {0, 575})->transform(),
         "DAILY REWARDS", 64, true);
    RectTransform* list = Box("List", panel->transform(), {900, 940}, {0, 20}, kPanelDark);
    auto* scroll = Add<Engine::UI::ScrollView>(list);
    scroll->horizontal = false;
    RectTransform* viewport = Stretched("Viewport", list->transform());
    RectTransform* content = RectTransform::Create("Content", viewport->transform());
    // The content hangs from the top edge of the viewport with a height of 0 and grows downwards:
    // the fitter below sets the height from the cards the layout group finds. Without the fitter
    // there would be nothing to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = Add<Engine::UI::VerticalLayoutGroup>(content);
    // The cards keep their own width of 860. The list is 900 wide, so the left padding of 20 set
    // below centres them.
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    layout->spacing = 10;
    layout->padding.left = 20;
    layout->padding.top = 10;
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = viewport;
    daily->scrollViewParent = content->transform();
    // These fields hold template names rather than objects. RegisterMenuContent has to have
    // registered both before the list is filled.
    daily->dailyRewardItemPrefab = {kDailyRewardCard};
    daily->bottomSpacerPrefab = {kDailyRewardSpacer};

    RectTransform* extra =
        Box("ExtraReward", panel->transform(), {900, 150}, {0, -550}, kPanelDark, kRoundedSprite);
    Text("Text", Holder("TextWrap", extra->transform(), {520, 120}, {-170, 0})->transform(),
         "One more reward today!", 36, true);
    daily->extraRewardButton = TextButton("ExtraRewardButton", extra->transform(), "WATCH",
                                          {300, 110}, {280, 0}, kGreen, 44);
    daily->extraRewardPanel = Hidden(extra->gameObject());
}

void BuildSettings(SettingsUI* settings, MobileKeyboard* keyboard, GameManager* hub,
                   Transform* root) {
    RectTransform* panel = Box("Settings", root, {860, 1240}, {0, 150}, kPanel, kRoundedSprite);
    settings->settingsPanel = Hidden(panel->gameObject());
    Scrim(panel->gameObject());
    Text("Title", Holder("TitleWrap", panel->transform(), {800, 110}, {0, 500})->transform(),
         "SETTINGS", 64, true);

    // The player's name, kept up to date by the keyboard, and the way to change it.
    RectTransform* nameRow =
        Box("Name", panel->transform(), {760, 130}, {0, 340}, kPanelDark, kRoundedSprite);
    Label* name =
        Text("Text", Holder("NameWrap", nameRow->transform(), {420, 110}, {-150, 0})->transform(),
             "", 48, true);
    name->alignment = Label::Alignment::MiddleLeft;
    Button* rename = TextButton("RenameButton", nameRow->transform(), "RENAME", {260, 100},
                                {230, 0}, kAccent, 40);
    // Without a keyboard on the canvas the name stays blank and the rename button does nothing.
    // BuildCharacterCreation adds that component, so it has to run before this for renaming to
    // work here.
    if (keyboard) {
        keyboard->inputField = name;
        rename->onClick.AddListener(
            Engine::Delegate<void()>::Bind(keyboard, &MobileKeyboard::ShowKeyboard));
    }

    Engine::Ref<SettingsUI> self(settings);
    // These strings are both the captions on screen and the keys: each goes into the record's name
    // and is passed to ToggleButton. Changing a caption here changes the key as well.
    const char* names[2] = {"Sound", "Vibrations"};
    for (int i = 0; i < 2; ++i) {
        const float y = 170.0f - 170.0f * static_cast<float>(i);
        RectTransform* row = Holder(names[i], panel->transform(), {760, 140}, {0, y});
        Text("Label", Holder("LabelWrap", row->transform(), {400, 120}, {-170, 0})->transform(),
             names[i], 48, true)
            ->alignment = Label::Alignment::MiddleLeft;
        Button* toggle =
            ImageButton("Toggle", row->transform(), {220, 110}, {250, 0}, kSlot, kRoundedSprite);
        RectTransform* on =
            Box("On", toggle->transform(), {220, 110}, {0, 0}, kGreen, kRoundedSprite);
        Text("Text", on->transform(), "ON", 44, true);
        RectTransform* off =
            Box("Off", toggle->transform(), {220, 110}, {0, 0}, kSlot, kRoundedSprite);
        Text("Text", off->transform(), "OFF", 44, true);
        // A copy for the listener to keep, passed to ToggleButton at each tap.
        const std::string name = names[i];
        toggle->onClick.AddListener(Call([self, name] {
            if (self) self->ToggleButton(name);
        }));
        ::ToggleButton record;
        record.name = name;
        record.valueOn = on->gameObject();
        record.valueOff = off->gameObject();
        // The record gives SettingsUI both faces of the switch. Both are built active on the same
        // spot, with "Off" drawn over "On", so one of them has to be switched off to match the
        // setting.
        settings->settingsButtons.push_back(record);
    }
    Button* privacy = TextButton("PrivacyButton", panel->transform(), "PRIVACY", {560, 120},
                                 {0, -170}, kPanelDark, 44);
    privacy->onClick.AddListener(
        Engine::Delegate<void()>::Bind(settings, &SettingsUI::ShowGDPRSettings));
    // The players' chat group: the hub opens the invite link of the build settings.
    Button* community = TextButton("CommunityButton", panel->transform(), "JOIN THE COMMUNITY",
                                   {560, 120}, {0, -320}, kPanelDark, 40);
    if (hub)
        community->onClick.AddListener(
            Engine::Delegate<void()>::Bind(hub, &GameManager::OpenDiscord));
    Button* close =
        TextButton("CloseButton", panel->transform(), "CLOSE", {400, 110}, {0, -480}, kAccent, 44);
    close->onClick.AddListener(Call([self] {
        if (self) self->Show(false);
    }));
}

void BuildLootBoxScreens(LootBoxManager* bags, Transform* root) {
    // The 2D opening.
    RectTransform* open = Box("LootBagOpen", root, {0, 0}, {0, 0}, kDark);
    open->SetAnchors({0, 0}, {1, 1});
    bags->lootBagOpenUI = Hidden(open->gameObject());
    bags->lootBagOpenTitle =
        Text("Title", Holder("TitleWrap", open->transform(), {1000, 140}, {0, 650})->transform(),
             "YOU EARNED A BAG!", 64, true);
    RectTransform* bag = Box("Bag", open->transform(), {460, 460}, {0, 120}, Color::white());
    bags->lootBagImageObject = bag->gameObject()->GetComponent<Image>();
    for (int i = 0; i < 3; ++i)
        Box("Layer" + std::to_string(i + 1), bag->transform(), {460, 460}, {0, 0}, Color::white());
    RectTransform* dot =
        Box("LastDot", open->transform(), {40, 40}, {0, -170}, kAccent, kCircleSprite);
    // The dot is made invisible through its group's alpha rather than by deactivating it. The
    // object stays active, so showing it means raising the alpha, not calling SetActive.
    auto* dotGroup = Add<Engine::UI::CanvasGroup>(dot);
    dotGroup->SetAlpha(0);
    bags->lastDot = dotGroup;
    RectTransform* final =
        Box("FinalPlayed", open->transform(), {520, 90}, {0, 470}, kAccent, kRoundedSprite);
    Text("Text", final->transform(), "FINAL PLAYED", 44, true);
    bags->finalPlayedObject = final->gameObject();
    RectTransform* second = Holder("Hint", open->transform(), {900, 80}, {0, -260});
    Text("Text", second->transform(), "Reach the finals to earn bags", 36);
    bags->lootBagOpenSecondElement = second->gameObject();
    bags->openButton = TextButton("OpenButton", open->transform(), "OPEN", {600, 180}, {0, -600});

    // The 3D opening: the bag drops in front of the camera; a tap anywhere opens it.
    RectTransform* open3d = Stretched("LootBagOpen3D", root);
    bags->lootBagModelOpenUI = Hidden(open3d->gameObject());
    Button* tap = ImageButton("FullscreenOpenButton", open3d->transform(), {0, 0}, {0, 0}, kClear);
    // The button is created with no size; stretching its anchors makes it fill the screen, so a
    // tap anywhere counts.
    RectTransform::Of(tap->gameObject())->SetAnchors({0, 0}, {1, 1});
    Text("Text", Holder("TextWrap", tap->transform(), {900, 120}, {0, -600})->transform(),
         "TAP TO OPEN", 56, true);
    bags->fullscreenOpenButton = tap;

    // A scene object without a parent, not part of the UI tree: hiding the "LootBagOpen3D" screen
    // does not hide it. The two are stored in separate fields and have to be switched together.
    GameObject* scene = GameObject::Create("LootBagOpeningScene");
    scene->transform()->SetPosition({0, 0, 0});
    bags->lootbagOpeningScene = Hidden(scene);
    GameObject* model = GameObject::Create("LootBagModel");
    model->transform()->SetParent(scene->transform(), false);
    model->transform()->SetLocalPosition({0, 1.6f, 0});
    // The Animator sits on the parent of the sack and the neck, so moving or scaling the model
    // carries both parts along.
    model->AddComponent<Engine::Animator>();
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetColor(Color(0.9f, 0.75f, 0.45f, 1));
    GameObject* sack = GameObject::Create("Sack");
    sack->transform()->SetParent(model->transform(), false);
    sack->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::CreateSphere(1.1f, 24, 16);
    sack->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    GameObject* neck = GameObject::Create("Neck");
    neck->transform()->SetParent(model->transform(), false);
    neck->transform()->SetLocalPosition({0, 1.15f, 0});
    neck->AddComponent<Engine::MeshFilter>()->sharedMesh =
        Engine::Mesh::CreateCylinder(0.35f, 0.5f, 16);
    neck->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>(*material));
    bags->lootbagModel = model;

    // The reel.
    RectTransform* reelScreen = Stretched("LootBox", root);
    bags->lootBoxUI = Hidden(reelScreen->gameObject());
    // The screen comes up with the bag's opening, which stands in front of it; its dark
    // layer shows with the reel only, so the 3D bag is not dimmed.
    RectTransform* reelDark = Box("Dark", reelScreen->transform(), {0, 0}, {0, 0}, kDark);
    // The dark layer is created before the reel view so that it is drawn behind the cards.
    reelDark->SetAnchors({0, 0}, {1, 1});
    RectTransform* view = Box("Reel", reelScreen->transform(), {400, 1200}, {0, 60}, kPanelDark);
    auto* scroll = Add<Engine::UI::ScrollView>(view);
    scroll->horizontal = false;
    // Without inertia the list does not coast on after a drag, so nothing but the code that sets
    // the scroll position keeps it moving.
    scroll->inertia = false;
    RectTransform* list = RectTransform::Create("Content", view->transform());
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, kReelCardHeight * kReelCards});
    auto* layout = Add<Engine::UI::VerticalLayoutGroup>(list);
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // Cards are 320 wide in a view of 400, so 40 on the left centres them. The layout leaves their
    // size alone, as childControlWidth and childControlHeight are off.
    layout->padding.left = 40;
    scroll->content = list;
    bags->lootBoxScrollRect = scroll;
    view->gameObject()->SetActive(false);  // the reel view shows once the reel starts
    // The dark layer is a sibling of the view, not its child, so hiding the view would leave it on
    // screen. ShowWith ties it to the view, and the same is done for the marker below.
    ShowWith(reelDark->gameObject(), view->gameObject());
    bags->listParent = list->transform();
    // Ticks either side of the reel's middle, clear of the cards' names.
    RectTransform* marker = Holder("Marker", reelScreen->transform(), {520, 24}, {0, 60});
    // The view is 400 wide, so its edges are at -200 and 200. The ticks are 40 wide around -240
    // and 240, which leaves 20 between them and the view. The marker shares the view's y of 60, so
    // they point at its middle.
    Box("Left", marker->transform(), {40, 24}, {-240, 0}, kAccent);
    Box("Right", marker->transform(), {40, 24}, {240, 0}, kAccent);
    ShowWith(marker->gameObject(), view->gameObject());
    bags->lootBoxItemCommonPrefab = {kLootCardCommon};
    bags->lootBoxItemRarePrefab = {kLootCardRare};
    bags->lootBoxItemLegendaryPrefab = {kLootCardMythic};
    bags->lootBoxItemTournamentPrefab = {kLootCardTournament};
    bags->skipOpenAnimButton = TextButton("SkipReelButton", reelScreen->transform(), "SKIP",
                                          {360, 130}, {0, -740}, kPanel, 48);
    bags->skipOpenAnimButton->gameObject()->SetActive(false);

    // The prize.
    RectTransform* won = Stretched("LootBoxWon", root);
    bags->lootBoxWonObjectUI = Hidden(won->gameObject());
    Text("Title", Holder("TitleWrap", won->transform(), {1000, 140}, {0, 650})->transform(),
         "YOU GOT", 72, true);
    // One frame per rarity, all on the same spot and all hidden at the end of the loop, so only
    // one should be shown at a time. The names form a path: the frame "Rare" holds "Rare Item",
    // which holds the item's parts.
    for (const char* rarity : {"Common", "Rare", "Mythic", "Tournament"}) {
        RectTransform* frame = Holder(rarity, won->transform(), {520, 620}, {0, 130});
        RectTransform* item = Box(std::string(rarity) + " Item", frame->transform(), {520, 620},
                                  {0, 0}, RarityColour(rarity), kRoundedSprite);
        ItemParts(item->transform());
        // The prize's parts are larger than a reel card's.
        item->transform()->Find("Text Wrap")->SetLocalPosition({0, -240, 0});
        // Doubles the images from 170 to 340. They stay centred at y = 20 and so reach down to
        // -150, which is why the label was moved from -110 to -240.
        for (const char* image : {"Item Ball", "Item Shirt", "Item Shoes", "Item Gloves"})
            RectTransform::Of(item->transform()->Find(image)->gameObject())
                ->SetSizeDelta({340, 340});
        frame->gameObject()->SetActive(false);
    }
    RectTransform* owned =
        Box("AlreadyOwned", won->transform(), {700, 110}, {0, -260}, kAccent, kRoundedSprite);
    bags->alreadyOwnedText = Text("Text", owned->transform(), "", 44, true);
    bags->alreadyOwnedNotif = Hidden(owned->gameObject());
    // "NEXT" and "ONE MORE BAG" share the spot at (0, -600), so showing both would stack them. All
    // three prize buttons are switched off below and wait for the manager to choose.
    bags->nextButton = TextButton("NextButton", won->transform(), "NEXT", {600, 170}, {0, -600});
    bags->skipButton =
        TextButton("SkipButton", won->transform(), "NO THANKS", {420, 120}, {0, -790}, kPanel, 44);
    bags->bonusRVButton = TextButton("BonusButton", won->transform(), "ONE MORE BAG", {640, 170},
                                     {0, -600}, kGreen, 48);
    // The bag opened takes its own icon here; a standard bag until then.
    bags->bonusButtonBagImage =
        ImageOf(Box("BagImage", bags->bonusRVButton->transform(), {120, 120}, {-260, 0},
                    Color::white(), "LootBags/Icons/bag_standard"));
    for (Button* b : {bags->nextButton.Get(), bags->skipButton.Get(), bags->bonusRVButton.Get()})
        b->gameObject()->SetActive(false);

    // Comes last in kLootBoxScreens as well, so that raising the screens keeps the white flash
    // above the bag, the reel and the prize.
    RectTransform* white = Box("LootBagWhiteScreen", root, {0, 0}, {0, 0}, Color::white());
    white->SetAnchors({0, 0}, {1, 1});
    bags->lootBagWhiteScreenTransition = white->gameObject()->GetComponent<Image>();
    white->gameObject()->SetActive(false);
}

// A copy of a painted skin: the two halves of the skin list need textures of their own,
// since an index is found by the texture.
std::shared_ptr<Engine::Texture> Copy(const std::shared_ptr<Engine::Texture2D>& source) {
    auto copy = std::make_shared<Engine::Texture2D>(source->width(), source->height());
    copy->SetRawData(source->rawData());
    copy->Apply();
    return copy;
}

// Builds a bowler, places it and returns only its figure; the other parts of the model are dropped
// from view here. A name label, if the model has one, is switched off, as the menu shows the name
// elsewhere.
GameObject* MenuBowler(const char* name, Vector3 at, float yaw) {
    Visuals::BowlerModel bowler = Visuals::BuildBowler(name, nullptr);
    bowler.figure->transform()->SetPosition(at);
    bowler.figure->transform()->SetEulerAngles({0, yaw, 0});
    if (bowler.nameLabel) bowler.nameLabel->gameObject()->SetActive(false);
    return bowler.figure;
}

}  // namespace

// Has to run before any list creates its cards, because the fields set in BuildDailyRewards and
// BuildLootBoxScreens hold nothing but these template names.
void RegisterMenuContent() {
    RegisterSpriteSource();
    RegisterDailyCard();
    RegisterLootCard(kLootCardCommon, "Common");
    RegisterLootCard(kLootCardRare, "Rare");
    RegisterLootCard(kLootCardMythic, "Mythic");
    RegisterLootCard(kLootCardTournament, "Tournament");
    RegisterInventoryCards();
}

// Three bands that meet at 24% and 62% of the height. The middle one is only a quarter opaque, so
// the bowler in the 3D scene shows through it. A changed edge has to be changed in both
// neighbouring bands, or a gap or an overlap appears. The returned group lets the caller fade all
// three together.
Engine::UI::CanvasGroup* BuildMenuBackground(Transform* root) {
    RectTransform* background = Stretched("MenuBackground", root);
    auto* group = Add<Engine::UI::CanvasGroup>(background);
    RectTransform* top = Box("Top", background->transform(), {0, 0}, {0, 0}, kMenuBlue);
    top->SetAnchors({0, 0.62f}, {1, 1});
    RectTransform* bottom = Box("Bottom", background->transform(), {0, 0}, {0, 0}, kMenuBlue);
    bottom->SetAnchors({0, 0}, {1, 0.24f});
    RectTransform* middle =
        Box("Middle", background->transform(), {0, 0}, {0, 0}, Color(0.11f, 0.16f, 0.33f, 0.25f));
    middle->SetAnchors({0, 0.24f}, {1, 0.62f});
    // The bands cover the whole screen, so they are taken out of raycasts to avoid swallowing
    // touches.
    for (RectTransform* band : {top, bottom, middle})
        band->gameObject()->GetComponent<Image>()->raycastTarget = false;
    group->SetAlpha(1);
    return group;
}

// The tab bar component is added early because the skill tree needs a pointer to it, but its
// visuals are built last, so that the bar and the back button are drawn over every tab's content.
void BuildMenu(GameManager* hub, GameUIManager* ui, GameObject* canvas, Transform* menu) {
    auto* home = canvas->AddComponent<MainMenuUI>();
    hub->mainMenuUI = home;
    BuildShop(canvas->AddComponent<ShopUI>(), menu);
    auto* tabs = canvas->AddComponent<TabBar>();
    BuildSkillTree(canvas->AddComponent<SkillTreeUI>(), tabs, menu);
    BuildInventory(canvas->AddComponent<InventoryUI>(), menu);

    BuildHome(hub, ui, home, menu);
    BuildTopBar(canvas->AddComponent<TopBar>(), menu);
    BuildTabBar(tabs, menu);
}

void BuildMenuServices(GameManager* hub, GameUIManager* ui, GameObject* canvas, Transform* root) {
    // The loot box manager comes first because the shop and the daily rewards both keep a pointer
    // to it.
    auto* bags = GameObject::Create("LootBoxManager")->AddComponent<LootBoxManager>();
    bags->uiManager = ui;
    BuildLootBoxScreens(bags, root);

    auto* shop = GameObject::Create("Shop")->AddComponent<Shop>();
    shop->lootBoxManager = bags;
    auto* daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
    daily->lootBoxManager = bags;
    daily->uiManager = ui;
    // Finds the components that BuildMenu put on the canvas. Called before BuildMenu, this would
    // store null, and the guarded links further down would be skipped without a sign.
    daily->tabBar = canvas->GetComponent<TabBar>();
    BuildDailyRewards(daily, root);
    auto* popin = canvas->AddComponent<ShopPopinUI>();
    popin->shop = shop;
    BuildShopPopin(popin, root);
    // The loot-bag screens open over the daily rewards.
    for (const char* screen : kLootBoxScreens) root->Find(screen)->SetAsLastSibling();

    if (auto* home = canvas->GetComponent<MainMenuUI>()) {
        home->shop = shop;
        home->dailyRewards = daily;
    }
    if (auto* inventoryUI = canvas->GetComponent<InventoryUI>()) inventoryUI->shopPopinUI = popin;
    if (auto* shopUI = canvas->GetComponent<ShopUI>()) {
        shopUI->shop = shop;
        shopUI->shopPopinUI = popin;
    }

    auto* settings = canvas->AddComponent<SettingsUI>();
    BuildSettings(settings, canvas->GetComponent<MobileKeyboard>(), hub, root);
    // The button goes on the home screen, so it comes and goes with that tab, while the panel it
    // opens hangs from the root. If the path is not found, the panel is still built but nothing
    // here opens it.
    if (Transform* home = root->Find("Menu/Home")) {
        Button* open =
            ImageButton("SettingsButton", home, {110, 110}, {470, 690}, kPanel, kCircleSprite);
        Box("Icon", open->transform(), {80, 80}, {0, 0}, Color::white(), kGearSprite)
            ->gameObject()
            ->GetComponent<Image>()
            ->raycastTarget = false;
        Engine::Ref<SettingsUI> self(settings);
        open->onClick.AddListener(Call([self] {
            if (self) self->Show(true);
        }));
    }
}

// Repeats the raising for anything added to the root after BuildMenuServices raised the screens,
// starting with the settings panel. The wipe is moved last and so covers everything else, the loot
// screens included. Names that are not found are skipped.
void RaiseLootBoxScreens(Transform* root, const char* wipeName) {
    for (const char* screen : kLootBoxScreens)
        if (Transform* t = root->Find(screen)) t->SetAsLastSibling();
    if (Transform* wipe = root->Find(wipeName)) wipe->SetAsLastSibling();
}

void BuildCharacterCreation(CharacterCreation* creation, GameObject* canvas, Transform* root) {
    // The skin service and the player's two menu bowlers.
    auto* skins = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    // The list holds every tone twice: first the painted textures, then a copy of each in the same
    // order. With n tones, tone 1 is found at index 1 and again at n + 1, so the tone is the index
    // modulo n.
    for (int tone = 0; tone < Visuals::kSkinTones; ++tone)
        skins->skins.push_back(Visuals::SkinTexture(tone));
    for (int tone = 0; tone < Visuals::kSkinTones; ++tone)
        skins->skins.push_back(Copy(Visuals::SkinTexture(tone)));
    for (int hair = 0; hair < Visuals::kHairColours; ++hair)
        skins->hairs.push_back(Visuals::HairTexture(hair));
    // Lets the skin manager ask for an item's texture by name when it needs one, so the items do
    // not have to be listed here like the skins and hair colours.
    skins->textureSource = [](const std::string& name) -> std::shared_ptr<Engine::Texture> {
        return Visuals::ItemTexture(name);
    };
    skins->menuModelPlayer = MenuBowler("MenuBowler", kMenuBowlerAt, 180);
    skins->galleryModelPlayer = MenuBowler("GalleryBowler", kGalleryBowlerAt, 180);
    creation->skinManager = skins;

    // One keyboard serves two labels: the name on this screen, bound below, and the name in the
    // settings, bound in BuildSettings, which finds this component on the canvas.
    auto* keyboard = canvas->AddComponent<MobileKeyboard>();
    creation->mobileKeyboard = keyboard;

    // A panel low on the screen; the bowler stands above it.
    RectTransform* background = Box("CharacterCreationBackground", root, {0, 0}, {0, 0}, kDark);
    background->SetAnchors({0, 0}, {1, 0.46f});
    // The background and the controls are separate children of the root, hidden separately and
    // stored in two fields, so both have to be switched when the screen opens or closes.
    creation->sceneBackground = Hidden(background->gameObject());

    RectTransform* screen = Stretched("CharacterCreationUI", root);
    Transform* t = screen->transform();
    // The bowler fills the upper half: the title heads the panel below it.
    Text("Title", Holder("TitleWrap", t, {1000, 90}, {0, -145})->transform(), "CREATE YOUR PLAYER",
         56, true);
    RectTransform* nameRow = Box("Name", t, {900, 120}, {0, -265}, kPanel, kRoundedSprite);
    creation->playerName =
        Text("Text", Holder("NameWrap", nameRow->transform(), {560, 110}, {-130, 0})->transform(),
             "", 48, true);
    keyboard->characterCreationInputField = creation->playerName;
    creation->changeNameButton = TextButton("ChangeNameButton", nameRow->transform(), "RENAME",
                                            {280, 96}, {290, 0}, kAccent, 40);

    auto row = [&](const std::string& name, float y) {
        RectTransform* r = Holder(name, t, {1000, 130}, {0, y});
        return r->transform();
    };
    Transform* hairRow = row("HairColors", -395);
    for (int i = 0; i < Visuals::kHairColours; ++i) {
        // The button takes its colour from the texture's corner pixel, so the swatch follows the
        // painted hair colour without a second table of colours.
        const Color c = Visuals::HairTexture(i)->GetPixel(0, 0);
        // Starting at -320 in steps of 160 centres a row of five: -320, -160, 0, 160, 320. With
        // another number of hair colours the start has to change, or the row sits off centre.
        Button* b = ImageButton("Hair" + std::to_string(i + 1), hairRow, {120, 120},
                                {-320.0f + 160.0f * static_cast<float>(i), 0}, c, kCircleSprite);
        Hidden(Box("Selected", b->transform(), {150, 150}, {0, 0}, Color::white(), kRingSprite)
                   ->gameObject());
        creation->hairColorButtons.push_back(b->gameObject());
    }
    Transform* skinRow = row("SkinColors", -540);
    for (int i = 0; i < Visuals::kSkinTones; ++i) {
        const Color c = Visuals::SkinTexture(i)->GetPixel(0, 0);
        // Centred for four tones: -240, -80, 80 and 240. Only the first half of the skin list gets
        // buttons, so button i stands for the tone and not for every entry of that list.
        Button* b = ImageButton("Skin" + std::to_string(i + 1), skinRow, {120, 120},
                                {-240.0f + 160.0f * static_cast<float>(i), 0}, c, kCircleSprite);
        Hidden(Box("Selected", b->transform(), {150, 150}, {0, 0}, Color::white(), kRingSprite)
                   ->gameObject());
        creation->skinColorButtons.push_back(b->gameObject());
    }
    Transform* bodyRow = row("BodyTypes", -670);
    const char* bodies[2] = {"MALE", "FEMALE"};
    for (int i = 0; i < 2; ++i) {
        Button* b =
            TextButton(std::string("Body") + std::to_string(i + 1), bodyRow, bodies[i], {300, 110},
                       {-170.0f + 340.0f * static_cast<float>(i), 0}, kPanel, 40);
        // Child 0 is the label; child 1 marks the chosen body.
        Hidden(Box("Selected", b->transform(), {300, 12}, {0, -62}, kAccent)->gameObject());
        // The position in the list identifies the body type: 0 is "MALE" and 1 is "FEMALE". The
        // object names count from 1, so "Body1" is index 0; the hair and skin buttons are numbered
        // the same way.
        creation->bodyTypeButtons.push_back(b->gameObject());
    }
    creation->confirmButton = TextButton("ConfirmButton", t, "CONFIRM", {600, 160}, {0, -825});
    creation->characterCreationUI = Hidden(screen->gameObject());
}

}  // namespace Content::Menu
