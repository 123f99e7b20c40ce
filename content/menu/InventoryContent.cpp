/*
 * Builds the inventory screen's object tree in code and stores its parts in the fields of an
 * InventoryUI, whose methods the buttons call. RegisterInventoryCards has to run first: it
 * registers the row, spacer and card builders by name, and BuildInventory instantiates the empty
 * card by name while it builds. Shared helpers make the rows, sections, scroll views and stat
 * panels that the views are put together from. Sections, scroll views, cards and price buttons
 * have parts known by child index, so the order in which children are created matters as much as
 * where they sit.
 */
#include "content/menu/InventoryContent.h"

#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/visuals/VisualTextures.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/shell/economy/menu/InventoryUI.h"

namespace Content::Menu {

using namespace Widgets;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using Engine::UI::Slider;

namespace {

// Cards, spacers, rows and the focus slot take their size from this, but the offsets inside
// RegisterCard are plain numbers fitted to 300 by 230, so a new size needs those adjusted too.
constexpr Vector2 kCard{300, 230};
// The step from one card's left edge to the next. Rows use the difference from the card width as
// their gap: 330 - 300 = 30.
constexpr float kCell = 330;
// The rarity colours serve both the card frames and the tags of the focus view, which keeps the
// two in step.
constexpr Color kCommon{0.45f, 0.5f, 0.6f, 1};
constexpr Color kRare{0.2f, 0.45f, 0.95f, 1};
constexpr Color kMythic{0.65f, 0.25f, 0.9f, 1};
constexpr Color kTournament{0.98f, 0.72f, 0.15f, 1};
constexpr Color kStatFill{0.3f, 0.85f, 0.95f, 1};
constexpr Color kClear{0, 0, 0, 0};
// The position here is the stat's index in the slider, value and focus block vectors, so
// reordering the names reorders those too. The loops over it count to a literal 4.
constexpr const char* kStatNames[4] = {"IMPACT", "SPEED", "ACCURACY", "HOOK"};

// Takes the rect's own Image, if it has one, out of hit testing so that decoration does not catch
// presses meant for what lies beneath. Children keep their own setting. Returns its argument so
// the call can wrap a Box.
RectTransform* Untouchable(RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
    return rt;
}

// States a preferred size for layout without resizing the rect, so callers also give the rect
// itself the same size.
Engine::UI::LayoutElement* Element(RectTransform* rt, Vector2 size) {
    auto* element = rt->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    return element;
}

// Group is the horizontal or vertical layout group. With child control off, the group places its
// children but leaves them the size they were built with.
template <class Group>
Group* Layout(RectTransform* rt, float spacing) {
    auto* group = rt->gameObject()->AddComponent<Group>();
    group->spacing = spacing;
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childAlignment = Group::Alignment::MiddleCenter;
    return group;
}

// A vertical list of rows that grows with its rows.
RectTransform* List(const std::string& name, Transform* parent) {
    // The height of 0 is a start value: the fitter replaces it with the preferred height of the
    // rows.
    RectTransform* list = Holder(name, parent, {1040, 0}, {0, 0});
    Layout<Engine::UI::VerticalLayoutGroup>(list, 10)->childControlHeight = false;
    list->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    return list;
}

// Holds three cards: 3 * 300 + 2 * 30 = 960 of the 1040 width. It has no size fitter, so it stays
// 240 high even when empty.
RectTransform* Row(const std::string& name, Transform* parent) {
    RectTransform* row = Holder(name, parent, {1040, kCard.y + 10}, {0, 0});
    Element(row, {1040, kCard.y + 10});
    Layout<Engine::UI::HorizontalLayoutGroup>(row, kCell - kCard.x);
    return row;
}

// A section: child 0 its title, child 1 its rows.
RectTransform* Section(const std::string& name, Transform* parent, const std::string& title) {
    // The title must be created before the list, because BuildInventory reaches the rows through
    // GetChild(1). The list and the section each have a fitter, so an added row makes the list
    // taller and then the section.
    RectTransform* section = Holder(name, parent, {1040, 0}, {0, 0});
    Layout<Engine::UI::VerticalLayoutGroup>(section, 6);
    section->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* head = Holder("Title", section->transform(), {1040, 60}, {0, 0});
    Element(head, {1040, 60});
    Text("Text", head->transform(), title, 40, true);
    List("Items", section->transform());
    return section;
}

// A vertical scroll view of `size` at `at`: child 0 of `parent`'s view when first built.
RectTransform* Scroll(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
    RectTransform* view = Box(name, parent, size, at, kClear);
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    // Anchored across the top edge with the pivot at its top, the content takes the view's width
    // and grows downwards, so the first section stays at the top as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    Layout<Engine::UI::VerticalLayoutGroup>(content, 20)->padding.top = 10;
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    return view;
}

// Relies on Scroll creating "Content" as the first child of the view.
Transform* ContentOf(RectTransform* scroll) {
    return scroll->transform()->GetChild(0);
}

// Registers a builder for one kind of card; the kinds differ in name, art shape and art colour.
// The lambda copies the two pointers and not their text, so both strings must stay valid for as
// long as the builder can run. The children come out in a fixed order: 0-3 frames, 4 art, 5 name,
// 6 spare, 7 level block, 8 locked overlay, 9 buyable lock, 10 tournament lock. Insert a child in
// the middle and the later indices shift.
void RegisterCard(const char* name, const char* shape, Color art) {
    Engine::Templates::Register(name, [name, shape, art] {
        RectTransform* card = RectTransform::Create(name);
        card->SetSizeDelta(kCard);
        Element(card, kCard);
        auto* image = card->gameObject()->AddComponent<Image>();
        image->color = kPanelDark;
        auto* button = card->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        auto* outline = card->gameObject()->AddComponent<Engine::UI::Outline>();
        outline->effectColor = Color(1, 0.85f, 0.2f, 1);
        outline->effectDistance = {5, -5};
        // The yellow outline is built switched off, so a new card shows no highlight until its
        // component is enabled.
        outline->SetEnabled(false);
        Transform* t = card->transform();
        // 0-3 the rarity frames, Common last.
        for (const auto& [frame, colour] :
             {std::pair{"Tournament", kTournament}, std::pair{"Mythic", kMythic},
              std::pair{"Rare", kRare}, std::pair{"Common", kCommon}})
            Untouchable(Box(frame, t, {kCard.x - 8, kCard.y - 8}, {0, 0}, colour, kRoundedSprite))
                ->gameObject()
                ->SetActive(false);
        // The art spans -30 to 100 vertically on a card reaching from -115 to 115, which leaves
        // the lower part to the name and the level block.
        RectTransform* artBox = Untouchable(Box("Art", t, {130, 130}, {0, 35}, art, shape));
        // Two children share the name "Icon", so a lookup by name cannot tell them apart. Child 0
        // of the art is drawn in the card's shape; child 1 is given no sprite here.
        Untouchable(Box("Icon", artBox->transform(), {110, 110}, {0, 0}, Color::white(), shape));
        Untouchable(Box("Icon", artBox->transform(), {110, 110}, {0, 0}, Color::white()));
        // The name label is the card's child 5 itself.
        RectTransform* nameBox = RectTransform::Of(Text("Name", t, "", 28, true)->gameObject());
        // Anchoring to a single point makes the size delta the label's real size, 280 by 40, and
        // lets the position count from the card's centre.
        nameBox->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        nameBox->SetSizeDelta({280, 40});
        nameBox->SetAnchoredPosition({0, -58});
        // A zero-sized child that draws nothing but takes index 6. Without it the level block
        // would move from 7 to 6 and the overlay and locks would move with it.
        Holder("Spare", t, {0, 0}, {0, 0});
        // Its children are 0 the level pill, 1 the score and 2 the upgrade marker, from left to
        // right. The marker ends at 125 + 17 = 142, inside the card's half width of 150.
        RectTransform* levelBlock = Holder("LevelBlock", t, {kCard.x, 40}, {0, -92});
        Transform* lb = levelBlock->transform();
        Text("Text", Box("Level", lb, {110, 36}, {-85, 0}, kMenuBlue, kRoundedSprite)->transform(),
             "", 24, true);
        Text("Text", Holder("Score", lb, {130, 36}, {50, 0})->transform(), "", 24, true);
        Untouchable(Box("UpgradeMarker", lb, {34, 34}, {125, 0}, kGreen, kCircleSprite))
            ->gameObject()
            ->SetActive(false);
        // Created after the art and texts so that it dims them, and before the two locks so that
        // they stay bright on top of it.
        Untouchable(Box("LockedOverlay", t, kCard, {0, 0}, Color(0, 0, 0, 0.45f)))
            ->gameObject()
            ->SetActive(false);
        Untouchable(Box("BuyableLock", t, {60, 60}, {110, 75}, kAccent, kCircleSprite))
            ->gameObject()
            ->SetActive(false);
        // Shares its place with BuyableLock, so the two would cover each other if both were
        // active.
        Untouchable(Box("TournamentLock", t, {60, 60}, {110, 75}, kTournament, kRingSprite))
            ->gameObject()
            ->SetActive(false);
        return card->gameObject();
    });
}

// A slider for display: interaction is off, so its value changes from code and not by dragging. No
// range is set here.
Slider* StatSlider(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                   Color fill) {
    RectTransform* back = Box(name, parent, size, at, kPanelDark, kRoundedSprite);
    RectTransform* area = Stretched("Fill Area", back->transform());
    RectTransform* bar = Box("Fill", area->transform(), {0, 0}, {0, 0}, fill, kRoundedSprite);
    // Both anchors lie on the left edge, so the bar starts with no width and the full height of
    // its area; the slider drives it through fillRect.
    bar->SetAnchors({0, 0}, {0, 1});
    auto* slider = back->gameObject()->AddComponent<Slider>();
    slider->fillRect = bar;
    slider->SetInteractable(false);
    return slider;
}

// Four stat rows and the score: into `sliders`, `values` and `score`.
void Stats(Transform* parent, Vector2 at, std::vector<Engine::Ref<Slider>>& sliders,
           std::vector<Engine::Ref<Label>>& values, Engine::Ref<Label>& score) {
    RectTransform* panel = Box("Stats", parent, {1000, 330}, at, kPanel, kRoundedSprite);
    Transform* p = panel->transform();
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 62 from 105, giving 105, 43, -19 and -81, which fits the 330 high
        // panel reaching from -165 to 165.
        const float y = 105 - 62.0f * static_cast<float>(i);
        Text("Text",
             Holder(std::string("Name") + kStatNames[i], p, {220, 50}, {-340, y})->transform(),
             kStatNames[i], 30, true);
        // Slider and value are appended in the same pass, so one index addresses both. The vectors
        // are not cleared first: a second call with the same ones would add entries 4 to 7.
        sliders.emplace_back(
            StatSlider(std::string("Slider") + kStatNames[i], p, {420, 34}, {-10, y}, kStatFill));
        values.emplace_back(
            Text("Text",
                 Holder(std::string("Value") + kStatNames[i], p, {100, 50}, {260, y})->transform(),
                 "0", 32, true));
    }
    RectTransform* badge = Box("GlobalScore", p, {150, 150}, {400, 0}, kAccent, kCircleSprite);
    score = Text("Text", badge->transform(), "0", 56, true);
}

// Puts a centred label on a button that came without one and returns the button, so the call can
// wrap its creation. An empty text still creates the label, ready to be filled in later.
Button* Tagged(Button* button, const std::string& text) {
    Text("Label", Holder("Wrap", button->transform(), {200, 60}, {0, 0})->transform(), text, 40,
         true);
    return button;
}

// An upgrade button: child 0 the price block (its child 0 the price), then the caption.
Button* PriceButton(const std::string& name, Transform* parent, const std::string& caption,
                    Vector2 at, Color colour) {
    // The price is created before the caption, although it sits lower (-35 against 25), because
    // its place as child 0 comes from the order of creation.
    Button* button = ImageButton(name, parent, {380, 140}, at, colour, kRoundedSprite);
    RectTransform* price = Holder("Price", button->transform(), {200, 50}, {0, -35});
    Text("Text", price->transform(), "", 36, true);
    Text("Caption", Holder("CaptionWrap", button->transform(), {360, 60}, {0, 25})->transform(),
         caption, 40, true);
    return button;
}

// Builds the view of a single item: tags, name and score at the top, the enlarged card, one stat,
// then the upgrade, equip and unlock buttons. The view starts hidden and its variants are stacked
// in the same places, so the screen has to choose which to activate.
void BuildFocus(InventoryUI* screen, Transform* root) {
    RectTransform* focus = Stretched("Focus", root);
    screen->inventoryFocus = Hidden(focus->gameObject());
    Transform* f = focus->transform();
    // A size of zero with anchors from corner to corner fills the parent exactly. The colour
    // starts with an alpha of 0, so nothing shows until that is raised.
    RectTransform* bg = Box("Background", f, {0, 0}, {0, 0}, Color(0.02f, 0.03f, 0.08f, 0));
    bg->SetAnchors({0, 0}, {1, 1});
    RectTransform* card = Box("Card", f, {940, 1300}, {0, 40}, kPanel, kRoundedSprite);
    Transform* c = card->transform();
    // Makes a hidden tag near the top of the card. The four rarity tags share x = 330 and would
    // cover each other if shown together; the equipped tag sits opposite at -330, so it can appear
    // beside one of them.
    auto tag = [&](const std::string& name, const std::string& text, Color colour, float x) {
        RectTransform* t = Box(name, c, {200, 56}, {x, 560}, colour, kRoundedSprite);
        Text("Text", t->transform(), text, 30, true);
        return Hidden(t->gameObject());
    };
    screen->tagEquipped = tag("TagEquipped", "EQUIPPED", kGreen, -330);
    screen->tagCommon = tag("TagCommon", "COMMON", kCommon, 330);
    screen->tagRare = tag("TagRare", "RARE", kRare, 330);
    screen->tagMythic = tag("TagMythic", "MYTHIC", kMythic, 330);
    screen->tagTournament = tag("TagTournament", "TOURNAMENT", kTournament, 330);
    screen->inventoryFocusItemName =
        Text("Text", Holder("Name", c, {860, 80}, {0, 470})->transform(), "", 56, true);
    screen->inventoryFocusItemScore =
        Text("Text", Holder("Score", c, {300, 60}, {0, 400})->transform(), "", 44, true);
    // Scaled 1.3: from 70 to 370, between the score and the stat.
    RectTransform* slot = Holder("CardSlot", c, kCard, {0, 220});
    // The scale sits on the slot, so a card placed in it keeps its own 300 by 230 layout and is
    // drawn at 390 by 299.
    slot->transform()->SetLocalScale(Engine::Vector3::one() * 1.3f);
    screen->inventoryFocusItemCardSlot = slot->gameObject();
    for (int i = 0; i < 4; ++i) {
        // The four blocks lie on the same spot, so one is meant to be active at a time, picked by
        // its index in kStatNames. The stat name is centred at -40 + 80 = 40 on the card and spans
        // 15 to 65, just under the enlarged card's lower edge at 70.
        RectTransform* block = Holder(std::string("Stat") + kStatNames[i], c, {860, 160}, {0, -40});
        Transform* b = block->transform();
        // Children in order: 0 the current value's bar, 1 the thinner green bar for the next
        // value, 2 and 3 their texts, 4 the stat name.
        StatSlider("Value", b, {560, 36}, {0, 30}, kStatFill);
        StatSlider("Next", b, {560, 20}, {0, -20}, kGreen);
        Text("Text", Holder("ValueText", b, {140, 50}, {-360, 30})->transform(), "", 34, true);
        Text("Text", Holder("NextText", b, {140, 50}, {360, -20})->transform(), "", 30, true);
        Text("Text", Holder("StatName", b, {400, 50}, {0, 80})->transform(), kStatNames[i], 32,
             true);
        screen->inventoryFocusItemStat.emplace_back(Hidden(block->gameObject()));
    }
    // The upgrade area on the left, the equip area on the right.
    RectTransform* upgrade = Holder("UpgradeArea", c, {400, 150}, {-220, -240});
    // Both upgrade buttons occupy the same place and differ in colour, so the screen swaps between
    // them by activation.
    screen->inventoryFocusUpgradeButton =
        PriceButton("UpgradeButton", upgrade->transform(), "UPGRADE", {0, 0}, kGreen);
    screen->inventoryFocusUpgradeLockedButton =
        PriceButton("UpgradeLockedButton", upgrade->transform(), "UPGRADE", {0, 0},
                    Color(0.35f, 0.38f, 0.45f, 1));
    RectTransform* equip = Holder("EquipArea", c, {400, 150}, {220, -240});
    // This button and the two after it are three states of one control at one position: can equip,
    // already equipped, locked.
    screen->inventoryFocusEquipButton =
        TextButton("EquipButton", equip->transform(), "EQUIP", {380, 140}, {0, 0}, kAccent, 44);
    screen->inventoryFocusAlreadyEquipLockedButton =
        TextButton("AlreadyEquippedButton", equip->transform(), "EQUIPPED", {380, 140}, {0, 0},
                   kPanelDark, 44);
    screen->inventoryFocusEquipLockedButton = TextButton(
        "EquipLockedButton", equip->transform(), "LOCKED", {380, 140}, {0, 0}, kPanelDark, 44);
    RectTransform* unlock = Holder("UnlockArea", c, {900, 150}, {0, -420});
    // The buy buttons start with a blank caption, which has to be filled in before they are shown.
    screen->inventoryFocusBuyRVButton =
        Tagged(ImageButton("BuyRVButton", unlock->transform(), {400, 140}, {-220, 0},
                           Color(0.55f, 0.35f, 0.95f, 1), kRoundedSprite),
               "");
    screen->inventoryFocusBuyGemsButton =
        Tagged(ImageButton("BuyGemsButton", unlock->transform(), {400, 140}, {220, 0},
                           Color(0.2f, 0.75f, 0.9f, 1), kRoundedSprite),
               "");
    // The upgrade and equip buttons are switched off one by one, as each is a variant to choose
    // from. The two buy buttons are left active and are hidden through their parent instead.
    for (Button* b :
         {screen->inventoryFocusUpgradeButton.Get(),
          screen->inventoryFocusUpgradeLockedButton.Get(), screen->inventoryFocusEquipButton.Get(),
          screen->inventoryFocusAlreadyEquipLockedButton.Get(),
          screen->inventoryFocusEquipLockedButton.Get()})
        b->gameObject()->SetActive(false);
    // The unlock and equip areas are hidden as a whole, and no field of the screen refers to them.
    // Activating an equip or buy button is therefore not enough to show it: its parent has to be
    // activated as well. The upgrade area stays active, so there the button alone suffices.
    Hidden(unlock->gameObject());
    Hidden(equip->gameObject());
}

// Builds the popin for hair colour, skin tone and body type. Each group of buttons is stored in
// index order, so a button's place in its vector is the index of its choice.
void BuildAppearance(InventoryUI* screen, Transform* root) {
    RectTransform* popin =
        Box("AppearancePopin", root, {940, 900}, {0, 100}, kPanel, kRoundedSprite);
    screen->appearancePopin = Hidden(popin->gameObject());
    Transform* p = popin->transform();
    Text("Text", Holder("Title", p, {860, 90}, {0, 370})->transform(), "APPEARANCE", 60, true);
    auto choice = [&](const std::string& name, Vector2 at, Color colour, bool markFirst) {
        // Makes one round choice with a hidden ring, 140 wide around the 120 button, to mark the
        // selection. markFirst decides the ring's child index: true makes it child 0, false adds a
        // letter first and moves it to child 1.
        Button* b = ImageButton(name, p, {120, 120}, at, colour, kCircleSprite);
        // Hair and skin mark with child 0, the body buttons with child 1.
        if (!markFirst) Text("Label", b->transform(), name == "Body0" ? "M" : "F", 56, true);
        Untouchable(
            Box("Selected", b->transform(), {140, 140}, {0, 0}, Color::white(), kRingSprite))
            ->gameObject()
            ->SetActive(false);
        return b;
    };
    // The row is centred for five colours, from -300 to 300. A sixth button would reach 450 + 60 =
    // 510, past the popin's half width of 470. Each button takes its colour from the corner pixel
    // of the matching texture, so the swatch follows the art.
    for (int i = 0; i < Visuals::kHairColours; ++i)
        screen->hairColorButtons.emplace_back(
            choice("Hair" + std::to_string(i), {-300.0f + 150.0f * i, 200},
                   Visuals::HairTexture(i)->GetPixel(0, 0), true));
    // Centred for four tones: -225, -75, 75 and 225. Another count needs another start value.
    for (int i = 0; i < Visuals::kSkinTones; ++i)
        screen->skinColorButtons.emplace_back(
            choice("Skin" + std::to_string(i), {-225.0f + 150.0f * i, 20},
                   Visuals::SkinTexture(i)->GetPixel(0, 0), true));
    // Two buttons at -80 and 80, "M" for index 0 and "F" for index 1. Passing false puts their
    // ring at child 1.
    for (int i = 0; i < 2; ++i)
        screen->bodyTypeButtons.emplace_back(
            choice("Body" + std::to_string(i), {-80.0f + 160.0f * i, -160}, kMenuBlue, false));
    // The callback captures a Ref and tests it before the call, instead of relying on the raw
    // pointer still being good when the button is pressed.
    Engine::Ref<InventoryUI> self(screen);
    Button* close = TextButton("CloseButton", p, "OK", {300, 120}, {0, -350}, kGreen, 52);
    close->onClick.AddListener(Engine::Delegate<void()>([self] {
        if (self) self->ShowAppearancePopin(false);
    }));
}

}  // namespace

// Call this before BuildInventory, which needs kInventoryEmptyCard for its slots, and before the
// screen instantiates anything through its prefab fields.
void RegisterInventoryCards() {
    Engine::Templates::Register(kInventoryRow, [] {
        RectTransform* row = RectTransform::Create(kInventoryRow);
        row->SetSizeDelta({1040, kCard.y + 10});
        Element(row, {1040, kCard.y + 10});
        Layout<Engine::UI::HorizontalLayoutGroup>(row, kCell - kCard.x);
        return row->gameObject();
    });
    // As big as a card but without any picture, so it holds a place open. In a centred row, one
    // card followed by two spacers stays in the left column at x = -330; alone it would move to
    // the middle.
    Engine::Templates::Register(kInventorySpacer, [] {
        RectTransform* spacer = RectTransform::Create(kInventorySpacer);
        spacer->SetSizeDelta(kCard);
        Element(spacer, kCard);
        return spacer->gameObject();
    });
    // Balls get round art and the three kinds of gear a rounded square, each on its own background
    // colour.
    RegisterCard(kInventoryBallCard, kCircleSprite, Color(0.2f, 0.26f, 0.5f, 1));
    RegisterCard(kInventoryShirtCard, kRoundedSprite, Color(0.22f, 0.42f, 0.4f, 1));
    RegisterCard(kInventoryShoesCard, kRoundedSprite, Color(0.42f, 0.3f, 0.22f, 1));
    RegisterCard(kInventoryGlovesCard, kRoundedSprite, Color(0.4f, 0.24f, 0.4f, 1));
    // A bare dim panel with no Button and none of the children RegisterCard makes, so the card's
    // child indices do not apply to it.
    Engine::Templates::Register(kInventoryEmptyCard, [] {
        RectTransform* card = RectTransform::Create(kInventoryEmptyCard);
        card->SetSizeDelta(kCard);
        Element(card, kCard);
        card->gameObject()->AddComponent<Image>()->color = Color(0.08f, 0.11f, 0.24f, 0.5f);
        return card->gameObject();
    });
}

// Fills the screen's fields and builds its views under one hidden root. The views are siblings,
// and later ones are drawn over earlier ones, so the order of the blocks below is also their
// stacking order.
void BuildInventory(InventoryUI* screen, Transform* menu) {
    // These fields hold template names; the objects are made when something instantiates them.
    screen->rowPrefab = {kInventoryRow};
    screen->spacerBallPrefab = {kInventorySpacer};
    screen->ballItemPrefab = {kInventoryBallCard};
    screen->shirtItemPrefab = {kInventoryShirtCard};
    screen->shoesItemPrefab = {kInventoryShoesCard};
    screen->glovesItemPrefab = {kInventoryGlovesCard};
    screen->emptyItemPrefab = {kInventoryEmptyCard};

    RectTransform* root = Stretched("Inventory", menu);
    screen->inventoryUI = Hidden(root->gameObject());
    Transform* r = root->transform();
    // An empty card standing for a slot until the screen fills it.
    auto spawnSlot = [](Transform* row, const std::string&) {
        return Engine::Instantiate(Engine::Template{kInventoryEmptyCard}, row);
    };

    // The equipment panel of the first layout: kept, never shown by this build's flow (the
    // InventoryDisplay state shows the tabs below).
    RectTransform* display = Stretched("Display", r);
    screen->inventoryDisplay = Hidden(display->gameObject());
    {
        RectTransform* scroll = Scroll("Scroll", display->transform(), {1040, 1200}, {0, -200});
        // Six balls are split over two rows of three but kept in one vector: index 2 ends the
        // first row and index 3 starts the second. The tabs and the replace view use the same
        // split.
        RectTransform* balls = Row("Balls", ContentOf(scroll));
        RectTransform* balls2 = Row("Balls2", ContentOf(scroll));
        for (int i = 0; i < 6; ++i)
            screen->inventoryDisplayBalls.emplace_back(
                spawnSlot((i < 3 ? balls : balls2)->transform(), "Ball"));
        RectTransform* gear = Row("Gear", ContentOf(scroll));
        for (int i = 0; i < 3; ++i)
            screen->inventoryDisplayGear.emplace_back(spawnSlot(gear->transform(), "Gear"));
        Engine::Ref<Label> score;
        Stats(display->transform(), {0, 560}, screen->inventoryStatsSliders,
              screen->inventoryStatsValues, score);
        screen->globalScoreText = score;
    }

    // The equipment tabs: the cards in the lower band, the stats in the upper one, the
    // bowler between them.
    RectTransform* tabs = Stretched("Tabs", r);
    screen->inventoryDisplayTabs = Hidden(tabs->gameObject());
    Transform* t = tabs->transform();
    // The scroll view covers -750 to -190, the tab buttons -185 to -105 and the stats panel 375 to
    // 705, which leaves -105 to 375 clear for the bowler.
    RectTransform* scroll = Scroll("Scroll", t, {1060, 560}, {0, -470});
    Transform* content = ContentOf(scroll);
    RectTransform* ballEquipped = Section("BallEquipped", content, "EQUIPPED BALLS");
    // Child 1 of a section is its list of rows; child 0 is the title.
    Transform* ballRows = ballEquipped->transform()->GetChild(1);
    RectTransform* ballRow1 = Row("Row1", ballRows);
    RectTransform* ballRow2 = Row("Row2", ballRows);
    for (int i = 0; i < 6; ++i)
        screen->ballTabEquippedDisplay.emplace_back(
            spawnSlot((i < 3 ? ballRow1 : ballRow2)->transform(), "Ball"));
    screen->ballTabEquippedSection = ballEquipped->gameObject();
    // Built with an empty list. The field keeps the whole section, so rows belong under its child
    // 1.
    screen->ballTabAllSection = Section("BallAll", content, "ALL BALLS")->gameObject();
    RectTransform* gearEquipped = Section("GearEquipped", content, "EQUIPPED GEAR");
    RectTransform* gearRow = Row("Row1", gearEquipped->transform()->GetChild(1));
    for (int i = 0; i < 3; ++i)
        screen->gearTabEquippedDisplay.emplace_back(spawnSlot(gearRow->transform(), "Gear"));
    // The gear sections start hidden and the ball sections do not, so the tabs open on the ball
    // page even before ShowInventoryTab is called.
    screen->gearTabEquippedSection = Hidden(gearEquipped->gameObject());
    screen->gearTabAllSection = Hidden(Section("GearAll", content, "ALL GEAR")->gameObject());

    Engine::Ref<Label> tabScore;
    Stats(t, {0, 540}, screen->inventoryTabStatsSliders, screen->inventoryTabStatsValues, tabScore);
    screen->tabGlobalScoreText = tabScore;

    Engine::Ref<InventoryUI> self(screen);
    Button* ballsTab =
        TextButton("BallsTabButton", t, "BALLS", {300, 80}, {-170, -145}, kAccent, 40);
    Button* gearTab = TextButton("GearTabButton", t, "GEAR", {300, 80}, {170, -145}, kAccent, 40);
    // Tab 0 is balls and tab 1 is gear.
    ballsTab->onClick.AddListener(Engine::Delegate<void()>([self] {
        if (self) self->ShowInventoryTab(0);
    }));
    gearTab->onClick.AddListener(Engine::Delegate<void()>([self] {
        if (self) self->ShowInventoryTab(1);
    }));
    Button* looks =
        ImageButton("AppearanceButton", t, {120, 120}, {440, 300}, kPanel, kCircleSprite);
    Text("Label", looks->transform(), "LOOK", 28, true);
    looks->onClick.AddListener(Engine::Delegate<void()>([self] {
        if (self) self->ShowAppearancePopin(true);
    }));

    // The views over the tabs.
    RectTransform* replaceBG = Box("ReplaceBG", r, {0, 0}, {0, 0}, Color(0.06f, 0.08f, 0.18f, 1));
    replaceBG->SetAnchors({0, 0}, {1, 1});
    screen->replaceBG = Hidden(Untouchable(replaceBG)->gameObject());

    RectTransform* list = Stretched("List", r);
    screen->inventoryList = Hidden(list->gameObject());
    RectTransform* listScroll = Scroll("Scroll", list->transform(), {1060, 1420}, {0, -40});
    // Unlike the tab sections, these entries are the inner lists and not the sections around them,
    // so rows go straight into them. Index 0 is the owned items and index 1 the locked ones.
    // Hiding an entry leaves its title visible.
    screen->inventoryListSections.emplace_back(Section("Unlocked", ContentOf(listScroll), "OWNED")
                                                   ->transform()
                                                   ->GetChild(1)
                                                   ->gameObject());
    screen->inventoryListSections.emplace_back(
        Section("Locked", ContentOf(listScroll), "LOCKED")->transform()->GetChild(1)->gameObject());

    // Comes after the list, so an item's focus view opens on top of it.
    BuildFocus(screen, r);

    RectTransform* replace = Stretched("Replace", r);
    screen->inventoryReplace = Hidden(replace->gameObject());
    Text("Text", Holder("Title", replace->transform(), {1000, 100}, {0, 420})->transform(),
         "CHOOSE A BALL TO REPLACE", 52, true);
    RectTransform* replaceRows = Holder("Balls", replace->transform(), {1040, 500}, {0, 100});
    // No size fitter here: the holder is a fixed 500 high, enough for two rows and their gap, 2 *
    // 240 + 10 = 490.
    Layout<Engine::UI::VerticalLayoutGroup>(replaceRows, 10);
    RectTransform* replaceRow1 = Row("Row1", replaceRows->transform());
    RectTransform* replaceRow2 = Row("Row2", replaceRows->transform());
    for (int i = 0; i < 6; ++i)
        screen->inventoryReplaceBalls.emplace_back(
            spawnSlot((i < 3 ? replaceRow1 : replaceRow2)->transform(), "Ball"));

    // Created after the views above so that it darkens whichever of them is showing, and before
    // the appearance popin, which therefore stays bright in front of it.
    RectTransform* dark = Box("TransparentDarkBG", r, {0, 0}, {0, 0}, kDark);
    dark->SetAnchors({0, 0}, {1, 1});
    screen->transparentDarkBG = Hidden(dark->gameObject());
    BuildAppearance(screen, r);
}

}  // namespace Content::Menu
