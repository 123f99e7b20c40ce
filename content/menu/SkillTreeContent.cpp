/*
 * Builds the skill-tree tab: a points counter, a tree of skill slots and an upgrade panel, all
 * stored in fields of SkillTreeUI. BuildTree groups the skills by level into rows and records one
 * SkillSlot per skill level, with the slot's object and the lines that lead to it. BuildPanel then
 * makes the panel and its buttons, which start hidden along with the slots' state art and the
 * lines, for the screen to switch on. Slot art and panel frames are laid out by child index, so
 * the order of creation must be kept.
 */
#include "content/menu/SkillTreeContent.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/storage/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/menu/SkillTreeUI.h"
#include "game/shell/menu/TabBar.h"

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

constexpr Color kLocked{0.32f, 0.34f, 0.42f, 1};
constexpr Color kLineColour{0.95f, 0.85f, 0.4f, 1};
constexpr float kSlotSize = 76;
// With slots 76 wide this leaves a gap of 12 between neighbours, the length of the line that joins
// two levels.
constexpr float kSlotStep = 88;
constexpr float kTierTop = 560;
constexpr float kTierStep = 290;
constexpr float kColumnStep = 262;
// The index passed to TabBar::ShowTab by the buy-more button; it has to follow the shop if the
// tabs are reordered.
constexpr int kShopTab = 1;

// Scales the three channels to 55% but returns alpha 1 whatever came in, so the art stays opaque:
// a green of 0.78 becomes 0.429.
Color Dimmed(Color c) {
    return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
}

// Affects this object's own image and not its children's; without an Image it does nothing.
void Untouchable(RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
}

// A slot: 0-2 the active art (learnt, learnable, locked), 3-5 the passive art, 6 the
// open ring, 7 the lock, 8 the icon.
GameObject* Slot(const std::string& name, Transform* parent, Vector2 at, const Skill& skill) {
    // The button's own image is invisible and serves as the tap area. The art over it takes no
    // taps, so the whole 76 x 76 square reaches the button.
    Button* button = ImageButton(name, parent, {kSlotSize, kSlotSize}, at, Color(0, 0, 0, 0));
    Transform* t = button->transform();
    const Vector2 size{kSlotSize - 8, kSlotSize - 8};
    // The first pass makes children 0 to 2 as circles, the second 3 to 5 as rounded boxes, so a
    // passive state sits 3 after the same active one.
    for (const char* shape : {kCircleSprite, kRoundedSprite}) {
        Untouchable(Box("Learnt", t, size, {0, 0}, skill.color, shape));
        Untouchable(Box("Learnable", t, size, {0, 0}, Dimmed(skill.color), shape));
        Untouchable(Box("Locked", t, size, {0, 0}, kLocked, shape));
    }
    Untouchable(
        Box("Open", t, {kSlotSize + 6, kSlotSize + 6}, {0, 0}, Color::white(), kRingSprite));
    Untouchable(Box("Lock", t, {28, 28}, {24, -24}, kPanelDark, kCircleSprite));
    Untouchable(Box("Icon", t, {40, 40}, {0, 0}, Color(1, 1, 1, 0.85f), skill.icon));
    // Stops short of child 8, so the icon stays visible while the state art, ring and lock start
    // off.
    for (int i = 0; i < 8; ++i) t->GetChild(i)->gameObject()->SetActive(false);
    return button->gameObject();
}

Image* Line(const std::string& name, Transform* parent, Vector2 size, Vector2 at, bool vertical) {
    RectTransform* rt = Box(name, parent, size, at, kLineColour);
    Image* image = rt->gameObject()->GetComponent<Image>();
    image->raycastTarget = false;
    // A filled image can be drawn in part, so the line can grow along its length: sideways between
    // levels, vertically between tiers.
    image->type = Image::Type::Filled;
    image->fillMethod = vertical ? Image::FillMethod::Vertical : Image::FillMethod::Horizontal;
    rt->gameObject()->SetActive(false);
    return image;
}

// The holder carries the name, size and place; the result is the label that fills it.
Label* Caption(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
               const std::string& text, float fontSize, bool bold = true) {
    return Text("Text", Holder(name, parent, size, at)->transform(), text, fontSize, bold);
}

void BuildTree(SkillTreeUI* screen, Transform* tree) {
    const auto assets = EconomyAssets::Default();
    // Without assets the tree stays empty and no slot is recorded; BuildSkillTree still goes on to
    // the panel.
    if (!assets) return;
    std::map<int, std::vector<std::shared_ptr<const Skill>>> tiers;
    // The map sorts the tiers by level, lowest first, and has no entry for an unused level: levels
    // 1, 2 and 4 take the first three rows with no gap. Within a tier the order of the assets is
    // kept.
    for (const auto& skill : assets->skills) tiers[skill->level].push_back(skill);
    int row = 0;
    for (const auto& [tier, skills] : tiers) {
        // Rows go down from the top at 560, 270, -20 and so on. `row` is raised here, so for the
        // rest of this pass it is one ahead, and `row > 1` below means any tier but the first.
        const float y = kTierTop - kTierStep * static_cast<float>(row++);
        const float count = static_cast<float>(skills.size());
        for (size_t i = 0; i < skills.size(); ++i) {
            const Skill& skill = *skills[i];
            const std::string type = Engine::EnumToString(skill.type);
            RectTransform* group = Holder(type, tree, {250, 250}, {0, y});
            // A crowded tier draws its skills smaller so that they keep to the screen.
            const float step = std::min(kColumnStep, 1040 / count);
            // Centres the tier on x 0. Three skills keep the step of 262 and stand at -262, 0 and
            // 262. Five get 1040 / 5 = 208, stand from -416 to 416 and are scaled by 208 / 262,
            // about 0.79. `count` is at least 1, since a tier exists only once a skill is put in
            // it.
            group->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * step, y});
            if (step < kColumnStep)
                group->transform()->SetLocalScale(Engine::Vector3::one() * (step / kColumnStep));
            Transform* g = group->transform();
            Caption("Name", g, {250, 44}, {0, 60}, type, 30);
            const float levels = static_cast<float>(skill.levels.size());
            for (size_t j = 0; j < skill.levels.size(); ++j) {
                // Centres the levels in the group: three of them stand at -88, 0 and 88.
                const float sx = (static_cast<float>(j) - (levels - 1) / 2) * kSlotStep;
                SkillSlot slot;
                slot.skill = skills[i];
                slot.level = static_cast<int>(j) + 1;
                const std::string suffix = std::to_string(j + 1);
                if (j > 0) {
                    // Fills the gap to the previous slot: for sx 0 the line is centred at -44 and
                    // runs from that slot's edge at -50 to this one's at -38.
                    slot.lines.emplace_back(Line("Line" + suffix, g, {kSlotStep - kSlotSize, 8},
                                                 {sx - kSlotStep / 2, 0}, false));
                } else if (row > 1) {
                    // A first level reached from the tier above; with several requirements
                    // its two segments fill one after the other.
                    const bool several = skill.levels[0].requiredSkills.size() > 1;
                    // This is 90, so a single line runs from 40 to 130 above the slot's centre,
                    // just clear of its top edge at 38. Split in two, each segment is 45 long,
                    // centred at 107.5 and 62.5.
                    const float top = kTierStep - 200;
                    if (several) {
                        // The upper segment goes into the list first, so index 0 is the one nearer
                        // the tier above.
                        slot.lines.emplace_back(
                            Line("Active", g, {8, top / 2}, {sx, 40 + top * 0.75f}, true));
                        slot.lines.emplace_back(
                            Line("Line" + suffix, g, {8, top / 2}, {sx, 40 + top * 0.25f}, true));
                    } else {
                        slot.lines.emplace_back(
                            Line("Line" + suffix, g, {8, top}, {sx, 40 + top / 2}, true));
                    }
                }
                // Created after its lines, so it is drawn over them. The records end up ordered by
                // tier, then skill, then level.
                slot.skillUI = Slot("Slot" + suffix, g, {sx, 0}, skill);
                screen->skillSlots.push_back(std::move(slot));
            }
        }
    }
}

void BuildPanel(SkillTreeUI* screen, TabBar* tabs, Transform* root) {
    RectTransform* panel = Box("UpgradePanel", root, {900, 1000}, {0, 40}, kPanel, kRoundedSprite);
    Transform* p = panel->transform();
    screen->upgradePanel = Hidden(panel->gameObject());
    Scrim(panel->gameObject());

    RectTransform* skill = Holder("Skill", p, {240, 240}, {0, 320});
    Transform* s = skill->transform();
    auto frame = [&](const std::string& name, const char* shape) {
        RectTransform* f = Box(name, s, {220, 220}, {0, 0}, Color::white(), shape);
        Box("Inner", f->transform(), {180, 180}, {0, 0}, Color::white(), shape);
        Box("Icon", f->transform(), {120, 120}, {0, 0}, Color::white());
        return f;
    };
    frame("ActiveFrame", kCircleSprite);
    // The two empty holders make PassiveFrame child 3, the same distance from the active art as in
    // Slot.
    Holder("Spare1", s, {0, 0}, {0, 0});
    Holder("Spare2", s, {0, 0}, {0, 0});
    Hidden(frame("PassiveFrame", kRoundedSprite)->gameObject());
    screen->upgradeSkillUI = skill->gameObject();

    screen->upgradeSkillNameText = Caption("Name", p, {820, 90}, {0, 150}, "", 60);
    screen->upgradeSkillDescriptionText =
        Caption("Description", p, {820, 160}, {0, 20}, "", 40, false);
    // Both tags share one place. The active one starts visible and the passive one hidden, so they
    // never overlap at the start.
    RectTransform* active = Box("ActiveTag", p, {240, 60}, {0, -90}, kAccent, kRoundedSprite);
    Text("Text", active->transform(), "ACTIVE", 34, true);
    screen->skillTypeActive = active->gameObject();
    RectTransform* passive = Box("PassiveTag", p, {240, 60}, {0, -90}, kGreen, kRoundedSprite);
    Text("Text", passive->transform(), "PASSIVE", 34, true);
    screen->skillTypePassive = Hidden(passive->gameObject());

    RectTransform* price = Box("Price", p, {300, 80}, {0, -190}, kPanelDark, kRoundedSprite);
    Box("Icon", price->transform(), {56, 56}, {-100, 0}, Color::white(), "UI/SkillPoint");
    screen->skillPointPriceText = Text(
        "Text", Holder("Value", price->transform(), {180, 70}, {40, 0})->transform(), "", 44, true);
    screen->skillPointPrice = Hidden(price->gameObject());

    const Vector2 at{0, -320};
    // These three share one rectangle, and the next two split the same row, from -410 to -10 and
    // from 10 to 410. Either of the pair overlaps the 520-wide buttons, so all five start hidden.
    screen->unlockButton = TextButton("UnlockButton", p, "LEARN", {520, 150}, at, kGreen);
    screen->lockedButton = TextButton("LockedButton", p, "LOCKED", {520, 150}, at, kLocked);
    screen->acquiredButton = TextButton("AcquiredButton", p, "LEARNT", {520, 150}, at, kPanelDark);
    screen->buyMoreSkillPointsButton =
        TextButton("BuyMoreSkillPointsButton", p, "GET POINTS", {400, 150}, {-210, -320});
    Button* watch = ImageButton("WatchToUnlockButton", p, {400, 150}, {210, -320},
                                Color(0.55f, 0.35f, 0.95f, 1), kRoundedSprite);
    RectTransform* count = Holder("Count", watch->transform(), {120, 120}, {-120, 0});
    Text("Text", count->transform(), "", 56, true);
    Caption("Caption", watch->transform(), {260, 120}, {50, 0}, "WATCH", 44);
    screen->watchToUnlockButton = watch;
    for (Button* b : {screen->unlockButton.Get(), screen->lockedButton.Get(),
                      screen->acquiredButton.Get(), screen->buyMoreSkillPointsButton.Get(), watch})
        b->gameObject()->SetActive(false);

    // The lambda runs long after this function returns, so it holds the Refs by value and tests
    // each before use. The panel is closed before the tab changes.
    Engine::Ref<SkillTreeUI> self(screen);
    Engine::Ref<TabBar> bar(tabs);
    screen->buyMoreSkillPointsButton->onClick.AddListener(Engine::Delegate<void()>([self, bar] {
        if (self) self->HideUpgradePanel();
        if (bar) bar->ShowTab(kShopTab);
    }));
    // Centred at (390, 440), it stays 10 inside the top and right edges of the 900 x 1000 panel.
    Button* close = TextButton("CloseButton", p, "X", {100, 100}, {390, 440}, kBadge, 52);
    close->onClick.AddListener(
        Engine::Delegate<void()>::Bind(screen, &SkillTreeUI::HideUpgradePanel));
}

}  // namespace

void BuildSkillTree(SkillTreeUI* screen, TabBar* tabs, Transform* menu) {
    RectTransform* root = Stretched("SkillTree", menu);
    screen->skillTreeUI = Hidden(root->gameObject());
    RectTransform* background =
        Box("PanelBackground", menu, {0, 0}, {0, 0}, Color(0.06f, 0.08f, 0.18f, 1));
    background->SetAnchors({0, 0}, {1, 1});
    Untouchable(background);
    // Moves the background just before the root, so that it is drawn beneath it; the two are
    // siblings and are switched on separately.
    background->transform()->SetSiblingIndex(root->transform()->GetSiblingIndex());
    screen->panelBackground = Hidden(background->gameObject());

    RectTransform* points =
        Box("SkillPoints", root->transform(), {560, 90}, {0, 720}, kPanelDark, kRoundedSprite);
    screen->skillPointsText = Text("Text", points->transform(), "", 46, true);
    RectTransform* tree = Holder("Tree", root->transform(), {1080, 1500}, {0, 0});
    BuildTree(screen, tree->transform());
    // Built after the tree, so that the panel and its dim layer are drawn over the slots.
    BuildPanel(screen, tabs, root->transform());
}

}  // namespace Content::Menu
