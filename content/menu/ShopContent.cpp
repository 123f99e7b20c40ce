/*
 * Builds the shop tab and the shop popin as UI objects and hands their parts to ShopUI and
 * ShopPopinUI through fields of those two. BuildShop stacks four sections down one scroll content,
 * moving a running offset by each section's height plus a gap, while file-local helpers make the
 * sections, the free-offer buttons and the paid cards. Parts are found by child index, so the
 * order in which a helper creates children matters as much as their positions, and a new child
 * belongs after the existing ones. The tab, its background, the popup and the popin are left
 * hidden for the screen to switch on.
 */
#include "content/menu/ShopContent.h"

#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/match/ball/visuals/Animate.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/economy/menu/ShopUI.h"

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

namespace {

constexpr Color kCard{0.22f, 0.30f, 0.58f, 1};
constexpr Color kTimer{0.05f, 0.07f, 0.16f, 0.9f};
constexpr Color kVideo{0.55f, 0.35f, 0.95f, 1};
// Section heights in the scroll content, top to bottom.
constexpr float kFreeHeight = 470;
constexpr float kSkillHeight = 330;
// The Items holder is 100 lower than its section, so 760 here. Two rows of 350-high cards centred
// at 185 and -185 reach 360 either way, which leaves 20 above and below.
constexpr float kCoinsHeight = 860;
constexpr float kBagsHeight = 520;
// Counted five times in the content height: above the first section, between the four, and below
// the last.
constexpr float kSectionGap = 30;

// The press feedback the screen plays on a card.
Button* Pressable(Button* button) {
    // The component sits on the button's own object, which is the one FreeButton and PaidCard
    // return, and starts with no animation chosen.
    auto* animate = button->gameObject()->AddComponent<Animate>();
    animate->animationType = AnimationType::None;
    return button;
}

// Lets taps pass through decoration to the button's image beneath. It changes this object's own
// image and not those of its children, so each nested Box needs its own call; an object without an
// Image is left as it is.
void Untouchable(RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
}

// Text fills its parent, so the size and place go on a holder and the label becomes that holder's
// child 0. `name` goes to the holder, but the result is the label: moving it shifts the text
// inside the holder only.
Label* Caption(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
               const std::string& text, float fontSize, bool bold = true) {
    return Text("Text", Holder(name, parent, size, at)->transform(), text, fontSize, bold);
}

// A section: child 0 its title, child 1 the holder of its buttons.
RectTransform* Section(const std::string& name, Transform* content, float top, float height,
                       const std::string& title) {
    RectTransform* section = Box(name, content, {1000, height}, {0, 0}, kPanel, kRoundedSprite);
    // Box places from the parent's centre. Anchoring and pivoting at the top edge turns `top` into
    // a distance down from the top of the content; the position is set again last because it is
    // measured from the new anchor and pivot.
    section->SetAnchors({0.5f, 1}, {0.5f, 1});
    section->SetPivot({0.5f, 1});
    section->SetAnchoredPosition({0, -top});
    Untouchable(section);
    // Children are still placed from the section's centre. At a height of 470 the title spans 145
    // to 225 and the 370-high Items holder -235 to 135. The title has to be made first, as
    // BuildShop takes the holder with GetChild(1).
    Caption("Title", section->transform(), {960, 80}, {0, height / 2 - 50}, title, 52);
    Holder("Items", section->transform(), {1000, height - 100}, {0, -50});
    return section;
}

// What a rewarded-video offer costs, drawn on its ready marker: a camera and "WATCH".
void VideoPrice(RectTransform* marker, float width) {
    // The icon holder ends where the text holder starts, at -width / 2 + 80, whatever the width.
    // At 260 the icon covers -110 to -50 and the text -50 to 110.
    Transform* m = marker->transform();
    RectTransform* icon = Holder("VideoIcon", m, {60, 40}, {-width / 2 + 50, 0});
    Untouchable(Box("Body", icon->transform(), {40, 34}, {-8, 0}, Color::white(), kRoundedSprite));
    Untouchable(Box("Lens", icon->transform(), {14, 22}, {21, 0}, Color::white()));
    Text("Text", Holder("TextWrap", m, {width - 100, 70}, {30, 0})->transform(), "WATCH", 40, true);
}

// A free offer's button: child 0 the icon, child 1 the state (0 and 1 ready markers, 2 the
// timer block with its label at 0), child 2 the name, child 3 the amount (label at 0).
// `readyMarker` is the marker this offer uses; the other stays hidden. Every free offer of
// the shop is paid with a video, so both markers say so. A wide button lays its parts out
// in a row: the icon, the name over the amount, the state.
GameObject* FreeButton(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                       const std::string& icon, const std::string& title, int readyMarker,
                       bool wide = false) {
    Button* button = Pressable(ImageButton(name, parent, size, at, kCard, kRoundedSprite));
    Transform* t = button->transform();
    const float w = size.x, h = size.y;
    // A 300 x 350 button gets a 260-wide state centred at y -115 with the icon at y 45. The wide
    // 940 x 210 one gets a 300-wide state centred at x 290 with the icon at x -360.
    const float stateWidth = wide ? 300 : w - 40;
    const Vector2 iconAt = wide ? Vector2{-w / 2 + 110, 0} : Vector2{0, h / 2 - 130};
    const Vector2 stateAt = wide ? Vector2{w / 2 - 180, 0} : Vector2{0, -h / 2 + 60};
    Untouchable(Box("Icon", t, {150, 150}, iconAt, Color::white(), icon));
    RectTransform* state = Holder("State", t, {stateWidth + 10, 80}, stateAt);
    RectTransform* free =
        Box("Free", state->transform(), {stateWidth, 76}, {0, 0}, kVideo, kRoundedSprite);
    VideoPrice(free, stateWidth);
    RectTransform* video =
        Box("Video", state->transform(), {stateWidth, 76}, {0, 0}, kVideo, kRoundedSprite);
    VideoPrice(video, stateWidth);
    RectTransform* timer =
        Box("Timer", state->transform(), {stateWidth, 76}, {0, 0}, kTimer, kRoundedSprite);
    Text("Text", timer->transform(), "", 38, true);
    // The three parts share one spot, so just one is left active: Free when readyMarker is 0,
    // Video for another value. The timer starts hidden.
    for (RectTransform* part : {free, video, timer}) Untouchable(part);
    (readyMarker == 0 ? video : free)->gameObject()->SetActive(false);
    timer->gameObject()->SetActive(false);
    if (wide) {
        // Between the icon and the state.
        const float textWidth = w - 220 - stateWidth - 80;
        // For a 940-wide button textWidth is 340 and the centre -80, so the text runs from -250 to
        // 90. That is 35 clear of the icon, which ends at -285, and 50 clear of the state, which
        // starts at 140.
        const float textX = -w / 2 + 220 + textWidth / 2;
        Caption("Name", t, {textWidth, 50}, {textX, 35}, title, 34);
        Caption("Amount", t, {textWidth, 60}, {textX, -35}, "", 44);
    } else {
        // Both branches create Name before Amount, so the child indices are the same in either
        // layout.
        Caption("Name", t, {w - 20, 50}, {0, h / 2 - 30}, title, 34);
        Caption("Amount", t, {w - 20, 60}, {0, -h / 2 + 140}, "", 44);
    }
    return button->gameObject();
}

// A paid card: child 0 its frame, child 1 the body (0 background, 1 icon, 2 name, 3 the
// currency mark, 4 the price tag with its label at 0), child 2 a shine, child 3 the amount
// (label at 0).
GameObject* PaidCard(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                     const std::string& icon, const std::string& background,
                     const std::string& title, const std::string& currency) {
    Button* button = Pressable(ImageButton(name, parent, size, at, kCard, kRoundedSprite));
    Transform* t = button->transform();
    // Vertical places follow from the height, so one layout serves both card sizes: the price tag
    // is centred at -125 on a 350-high coin card and at -140 on a 380-high bag, the amount at -60
    // and -75.
    const float h = size.y;
    Untouchable(Box("Frame", t, {size.x - 12, h - 12}, {0, 0}, kPanelDark, kRoundedSprite));
    RectTransform* body = Holder("Body", t, {size.x, h}, {0, 0});
    Transform* b = body->transform();
    // A later sibling is drawn over an earlier one, so the background has to come before the icon.
    Untouchable(
        Box("Background", b, {size.x - 30, h * 0.55f}, {0, h * 0.12f}, Color::white(), background));
    Untouchable(Box("Icon", b, {150, 150}, {0, h * 0.12f}, Color::white(), icon));
    Caption("Name", b, {size.x - 20, 46}, {0, h / 2 - 32}, title, 30);
    Untouchable(
        Box("Currency", b, {46, 46}, {-size.x / 2 + 50, -h / 2 + 50}, Color::white(), currency));
    RectTransform* price =
        Box("Price", b, {size.x - 100, 64}, {20, -h / 2 + 50}, kAccent, kRoundedSprite);
    Untouchable(price);
    // Left empty, like the amount below: the caller passes neither a price nor a quantity.
    Text("Text", price->transform(), "", 38, true);
    Untouchable(Box("Shine", t, {size.x - 60, 6}, {0, h / 2 - 60}, Color(1, 1, 1, 0.25f)));
    Caption("Amount", t, {size.x - 20, 50}, {0, -h / 2 + 115}, "", 38);
    return button->gameObject();
}

}  // namespace

// `shop` is used without a null test. The cards are appended to its lists, so a second call on the
// same screen would add a second set.
void BuildShop(ShopUI* shop, Transform* menu) {
    RectTransform* root = Stretched("Shop", menu);
    shop->shopPanel = Hidden(root->gameObject());
    RectTransform* background = Box("ShopBG", menu, {0, 0}, {0, 0}, Color(0.07f, 0.1f, 0.22f, 1));
    // Anchors at opposite corners with a zero size make the box fill `menu`.
    background->SetAnchors({0, 0}, {1, 1});
    Untouchable(background);
    // The background was created after the root and would cover it. Taking the root's index puts
    // it just before the root, so it is drawn beneath. As a sibling it does not follow the root's
    // active state, hence its own field.
    background->transform()->SetSiblingIndex(root->transform()->GetSiblingIndex());
    shop->shopBG = Hidden(background->gameObject());

    // Between the top bar and the tab bar.
    RectTransform* view = Holder("Scroll", root->transform(), {1080, 1620}, {0, 25});
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    // Pinned to the top edge of the view and as wide as the view, since the width delta is 0; the
    // height then extends downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // 470 + 330 + 860 + 520 + 150 = 2330, against a view 1620 high. The sections start at 30, 530,
    // 890 and 1780, and the last ends at 2300, one gap above the bottom. A new section needs its
    // height and a gap added here, or the scroll range falls short.
    const float total = kFreeHeight + kSkillHeight + kCoinsHeight + kBagsHeight + 5 * kSectionGap;
    content->SetSizeDelta({0, total});
    scroll->content = content;
    shop->scrollRect = scroll;
    Transform* c = content->transform();

    float top = kSectionGap;
    RectTransform* free = Section("FreeOffers", c, top, kFreeHeight, "VIDEO REWARDS");
    Transform* freeItems = free->transform()->GetChild(1);
    FreeButton("FreeCoins", freeItems, {300, 350}, {-320, 0}, "Shop/Icons/free_coins", "COINS", 1);
    FreeButton("FreeGems", freeItems, {300, 350}, {0, 0}, "Shop/Icons/free_gems", "GEMS", 0);
    FreeButton("FreeLootBox", freeItems, {300, 350}, {320, 0}, "Shop/Icons/free_lootbox", "BAG", 0);
    shop->freeOffersSection = free->gameObject();

    top += kFreeHeight + kSectionGap;
    RectTransform* skill = Section("SkillPoints", c, top, kSkillHeight, "SKILL POINTS");
    FreeButton("SkillPoint", skill->transform()->GetChild(1), {940, 210}, {0, 0},
               "Shop/Icons/skillpoint_1", "SKILL POINT", 0, true);
    shop->skillPointsSection = skill->gameObject();

    top += kSkillHeight + kSectionGap;
    RectTransform* coins = Section("Coins", c, top, kCoinsHeight, "COINS");
    Transform* coinItems = coins->transform()->GetChild(1);
    for (int i = 0; i < 6; ++i) {
        const std::string id = "coins_" + std::to_string(i + 1);
        // Three columns by two rows: i = 4 gives x 0 and y -185, the middle of the lower row, with
        // the icon coins_5. Cards are pushed in that order, so list index and icon number differ
        // by one.
        const Vector2 at{-320.0f + 320.0f * static_cast<float>(i % 3), i < 3 ? 185.0f : -185.0f};
        shop->coinsItemCards.push_back(PaidCard("CoinsCard" + std::to_string(i + 1), coinItems,
                                                {300, 350}, at, "Shop/Icons/" + id,
                                                "Shop/Backgrounds/default", "COINS", "UI/Gem"));
    }
    shop->coinsSection = coins->gameObject();

    top += kCoinsHeight + kSectionGap;
    RectTransform* bags = Section("LootBoxes", c, top, kBagsHeight, "BAGS");
    Transform* bagItems = bags->transform()->GetChild(1);
    const char* bagNames[3] = {"RARE BAG", "MYTHIC BAG", "CHAMPION BAG"};
    const char* bagCurrency[3] = {"UI/Coin", "UI/Gem", "UI/Gem"};
    for (int i = 0; i < 3; ++i) {
        // The id, the name and the currency mark go by the same index: i = 1 is lootbox_2, MYTHIC
        // BAG, marked with the gem.
        const std::string id = "lootbox_" + std::to_string(i + 1);
        GameObject* card =
            PaidCard("LootBoxCard" + std::to_string(i + 1), bagItems, {300, 380},
                     {-320.0f + 320.0f * static_cast<float>(i), 0}, "Shop/Icons/" + id,
                     "Shop/Backgrounds/bag", bagNames[i], bagCurrency[i]);
        shop->lootBoxItemCards.push_back(card);
    }
    shop->lootBoxSection = bags->gameObject();

    // Only the side modes ask for it; nothing here shows it.
    RectTransform* offer =
        Box("SpecialOfferPopin", root->transform(), {860, 600}, {0, 100}, kPanel, kRoundedSprite);
    Caption("Title", offer->transform(), {800, 100}, {0, 200}, "SPECIAL OFFER", 56);
    // Made after the scroll view so that it is drawn over it; Scrim then puts its layer between
    // the two.
    shop->specialOfferPopin = Hidden(offer->gameObject());
    Scrim(offer->gameObject());
}

void BuildShopPopin(ShopPopinUI* popin, Transform* root) {
    // Starts fully transparent. The field keeps the Image rather than the object, which gives
    // access to its colour, and the popin is created afterwards so that it is drawn on top.
    RectTransform* dim = Box("ShopPopinBG", root, {0, 0}, {0, 0}, Color(0, 0, 0, 0));
    dim->SetAnchors({0, 0}, {1, 1});
    popin->popinBG = dim->gameObject()->GetComponent<Image>();
    Hidden(dim->gameObject());

    RectTransform* wrap = Box("ShopPopin", root, {900, 1120}, {0, 60}, kPanel, kRoundedSprite);
    popin->popinWrap = Hidden(wrap->gameObject());
    Transform* w = wrap->transform();
    popin->popinTitle = Caption("Title", w, {800, 100}, {0, 480}, "", 56);
    // Centred at (390, 500), the button stays 10 inside the top and right edges of the 900 x 1120
    // popin.
    popin->popinCloseButton = TextButton("CloseButton", w, "X", {100, 100}, {390, 500}, kBadge, 52);

    // The confirmation.
    RectTransform* confirm = Holder("ConfirmPurchase", w, {900, 900}, {0, -60});
    Transform* cf = confirm->transform();
    RectTransform* cardHolder = Holder("CardHolder", cf, {420, 460}, {0, 170});
    RectTransform* card =
        Box("Card", cardHolder->transform(), {420, 460}, {0, 0}, kCard, kRoundedSprite);
    Transform* k = card->transform();
    Untouchable(Box("Frame", k, {400, 440}, {0, 0}, kPanelDark, kRoundedSprite));
    // A zero-sized holder draws nothing but takes up an index: Badge makes Art child 2 and Coins
    // child 3, and Shadow and Glow make BagPicture child 2 of Bag. Removing one would shift the
    // siblings after it.
    Holder("Badge", k, {0, 0}, {0, 0});
    RectTransform* art = Holder("Art", k, {380, 380}, {0, 30});
    Box("Background", art->transform(), {380, 380}, {0, 0}, Color::white());
    RectTransform* bag = Holder("Bag", art->transform(), {380, 380}, {0, 0});
    Holder("Shadow", bag->transform(), {0, 0}, {0, 0});
    Holder("Glow", bag->transform(), {0, 0}, {0, 0});
    Box("BagPicture", bag->transform(), {300, 300}, {0, 0}, Color::white());
    Box("Icon", art->transform(), {240, 240}, {0, 0}, Color::white());
    Caption("Coins", k, {400, 70}, {0, -190}, "", 48);
    Holder("Divider", cf, {800, 10}, {0, -80});
    Label* description = Text("Description", cf, "", 42, true);
    // The label comes back stretched over its parent, where a size delta is added to the parent's
    // 900 x 900. Anchoring it to the centre first makes 820 x 100 its real size.
    RectTransform::Of(description->gameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectTransform::Of(description->gameObject())->SetSizeDelta({820, 100});
    RectTransform::Of(description->gameObject())->SetAnchoredPosition({0, -130});
    Button* buy = TextButton("ConfirmButton", cf, "BUY", {520, 170}, {0, -320}, kGreen, 52);
    // Child 0 is the button's own label, raised by 30 to make room for the price line centred at
    // -40.
    RectTransform::Of(buy->transform()->GetChild(0)->gameObject())->SetAnchoredPosition({0, 30});
    RectTransform* price = Holder("Price", buy->transform(), {400, 70}, {0, -40});
    Text("Text", price->transform(), "", 44, true);
    popin->popinConfirmPurchaseContent = Hidden(confirm->gameObject());

    // The notices.
    auto notice = [&](const std::string& name, const std::string& icon, const std::string& text) {
        // Same size and place as the confirmation, so the contents overlap and only one should be
        // active at a time.
        RectTransform* content = Holder(name, w, {900, 900}, {0, -60});
        Box("Icon", content->transform(), {260, 260}, {0, 180}, Color::white(), icon);
        Caption("Text", content->transform(), {820, 200}, {0, -60}, text, 40, false);
        Button* ok = TextButton("OkButton", content->transform(), "OK", {420, 150}, {0, -320});
        // OK goes through the popin's own Hide instead of switching off this content alone.
        ok->onClick.AddListener(Engine::Delegate<void()>::Bind(popin, &ShopPopinUI::Hide));
        return Hidden(content->gameObject());
    };
    popin->popinGemsContent =
        notice("NotEnoughGems", "UI/Gem", "Collect free gems in the shop and the daily rewards.");
    popin->popinSkillPointContent = notice("NotEnoughSkillPoints", "UI/SkillPoint",
                                           "Level up or visit the shop to earn skill points.");
}

}  // namespace Content::Menu
