/*
 * Builds the widget tree of the duel and hands its pieces to the components that run it. BuildDuel
 * makes the controller, gives it the portrait sprite names and a way in from the home screen, then
 * calls one builder for each of the four views. Each builder makes its objects under `root`,
 * stores pointers to them in its view component, hides the view and returns it for the controller
 * to keep. Three of the four use Card for the two players.
 */
#include "content/menu/DuelContent.h"

#include <string>

#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/PvpCountdownView.h"
#include "game/match/modes/PvpDuelController.h"
#include "game/match/modes/PvpPlayerCardView.h"
#include "game/match/modes/PvpResultView.h"
#include "game/match/modes/PvpScoreBarView.h"
#include "game/match/modes/PvpVersusView.h"

namespace Content::Menu {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;
using namespace Widgets;

namespace {

// Portrait sprites are numbered from 0, so 5 faces means Portraits/Face0 to Portraits/Face4.
// Raising a count needs a sprite for the new last index.
constexpr int kFaces = 5;
constexpr int kHairs = 12;
constexpr Engine::Color kRed{0.85f, 0.2f, 0.25f, 1};

// A card: portrait (face under hair), name and score; `size` is the card's.
PvpPlayerCardView* Card(const std::string& name, Transform* parent, Vector2 size, Vector2 at,
                        bool withLeadTag) {
    // Positions inside the card are offsets from its centre, so size.x / 2 is the right edge and
    // size.y / 2 the top.
    RectTransform* box = Box(name, parent, size, at, kPanel, kRoundedSprite);
    auto* card = box->gameObject()->AddComponent<PvpPlayerCardView>();
    const float portrait = size.y * 0.7f;
    // Puts the portrait's left edge 20 units inside the card's. In a 900 x 300 card the portrait
    // is 210 wide and centred at -450 + 105 + 20 = -325.
    RectTransform* avatar = Holder("Avatar", box->transform(), {portrait, portrait},
                                   {-size.x / 2 + portrait / 2 + 20, 0});
    card->_avatarRoot = avatar->gameObject();
    card->_faceImage =
        Box("Face", avatar->transform(), {portrait, portrait}, {0, 0}, Engine::Color::white())
            ->gameObject()
            ->GetComponent<Engine::UI::Image>();
    // Hair has the same size and place as the face, so only its later creation puts it on top;
    // keep this order.
    card->_hairImage =
        Box("Hair", avatar->transform(), {portrait, portrait}, {0, 0}, Engine::Color::white())
            ->gameObject()
            ->GetComponent<Engine::UI::Image>();
    // The name starts 10 units right of the portrait and stops 150 short of the card's right edge,
    // whatever the card's size.
    RectTransform* nameBox = Holder("Name", box->transform(), {size.x - portrait - 180, size.y / 2},
                                    {portrait / 2 - 60, size.y / 4});
    card->_nameText = Text("Text", nameBox->transform(), "", size.y * 0.22f, true);
    RectTransform* scoreBox =
        Holder("Score", box->transform(), {200, size.y / 2}, {size.x / 2 - 110, -size.y / 4});
    card->_scoreText = Text("Text", scoreBox->transform(), "0", size.y * 0.3f, true);
    if (withLeadTag) {
        // Centred 10 units below the card's top edge, so the 64-unit tag sticks out 22 above it.
        RectTransform* tag = Box("LeadTag", box->transform(), {64, 64},
                                 {size.x / 2 - 40, size.y / 2 - 10}, kAccent, kCircleSprite);
        Hidden(tag->gameObject());
        card->_leadTag = tag->gameObject();
    }
    return card;
}

PvpVersusView* Versus(Transform* root) {
    RectTransform* view = Stretched("DuelVersus", root);
    view->gameObject()->AddComponent<Engine::UI::Image>()->color = kMenuBlue;
    auto* versus = view->gameObject()->AddComponent<PvpVersusView>();
    versus->_canvasGroup = view->gameObject()->AddComponent<CanvasGroup>();
    // Each card has a panel of its own, so a panel can move without touching the card's layout.
    // Between the panels and the 220-unit icon 70 units stay free.
    RectTransform* rival = Holder("RivalPanel", view->transform(), {1000, 400}, {0, 380});
    RectTransform* local = Holder("LocalPanel", view->transform(), {1000, 400}, {0, -380});
    versus->_rivalPanel = rival;
    versus->_localPanel = local;
    versus->_rivalCard = Card("RivalCard", rival->transform(), {900, 300}, {0, 0}, false);
    versus->_localCard = Card("LocalCard", local->transform(), {900, 300}, {0, 0}, false);
    RectTransform* icon =
        Box("VersusIcon", view->transform(), {220, 220}, {0, 0}, kAccent, kCircleSprite);
    Text("Text", icon->transform(), "VS", 90, true);
    versus->_versusIcon = icon->gameObject();
    RectTransform* status = Holder("Status", view->transform(), {1000, 120}, {0, 720});
    versus->_statusText = Text("Text", status->transform(), "", 64, true);
    Hidden(view->gameObject());
    return versus;
}

PvpCountdownView* Countdown(Transform* root) {
    RectTransform* view = Stretched("DuelCountdown", root);
    auto* countdown = view->gameObject()->AddComponent<PvpCountdownView>();
    RectTransform* badge =
        Box("Badge", view->transform(), {360, 360}, {0, 200}, kAccent, kCircleSprite);
    countdown->_badge = badge->gameObject();
    // The group is on the badge here, not on the view as in Versus, so it fades just the badge and
    // its number.
    countdown->_badgeGroup = badge->gameObject()->AddComponent<CanvasGroup>();
    countdown->_numberText = Text("Number", badge->transform(), "", 160, true);
    Hidden(view->gameObject());
    return countdown;
}

PvpScoreBarView* ScoreBar(Transform* root) {
    RectTransform* view = Stretched("DuelScoreBar", root);
    auto* bar = view->gameObject()->AddComponent<PvpScoreBarView>();
    RectTransform* strip =
        Box("Bar", view->transform(), {1060, 170}, {0, 840}, kPanelDark, kRoundedSprite);
    bar->_bar = strip;
    // Cards of 510 units at -265 and 265 leave 20 between them and 10 at each end of the 1060-unit
    // strip.
    bar->_localCard = Card("LocalCard", strip->transform(), {510, 150}, {-265, 0}, true);
    bar->_rivalCard = Card("RivalCard", strip->transform(), {510, 150}, {265, 0}, true);
    Hidden(view->gameObject());
    return bar;
}

PvpResultView* Result(Transform* root) {
    RectTransform* view = Stretched("DuelResult", root);
    view->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    auto* result = view->gameObject()->AddComponent<PvpResultView>();
    result->_canvasGroup = view->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* panel =
        Box("Panel", view->transform(), {1000, 1400}, {0, 0}, kPanel, kRoundedSprite);
    result->_panel = panel->gameObject();
    Transform* p = panel->transform();
    // Created before the logos so that it lies behind them.
    result->_glow =
        Box("Glow", p, {700, 700}, {0, 480}, Engine::Color(1, 0.85f, 0.3f, 0.35f), kRingSprite)
            ->gameObject();
    // The two logos share one spot and neither is hidden here, so the view has to choose which one
    // shows.
    RectTransform* victory = Holder("VictoryLogo", p, {900, 200}, {0, 480});
    Text("Text", victory->transform(), "VICTORY!", 120, true)->color = kAccent;
    result->_victoryLogo = victory->gameObject();
    RectTransform* defeat = Holder("DefeatLogo", p, {900, 200}, {0, 480});
    Text("Text", defeat->transform(), "DEFEAT", 120, true)->color = kRed;
    result->_defeatLogo = defeat->gameObject();
    result->_localCard = Card("LocalCard", p, {900, 220}, {0, 200}, true);
    result->_rivalCard = Card("RivalCard", p, {900, 220}, {0, -40}, true);
    Box("CoinIcon", p, {90, 90}, {-300, -230}, Engine::Color::white(), "UI/Coin");
    RectTransform* coins = Holder("Coins", p, {300, 100}, {-130, -230});
    result->_coinsText = Text("Text", coins->transform(), "+0", 64, true);
    Box("TrophyIcon", p, {90, 90}, {120, -230}, Engine::Color::white(), "UI/Trophy");
    RectTransform* trophies = Holder("Trophies", p, {300, 100}, {290, -230});
    result->_trophiesText = Text("Text", trophies->transform(), "+0", 64, true);
    result->_claimButton = TextButton("ClaimButton", p, "CLAIM x2", {700, 150}, {0, -400}, kGreen);
    // Relies on TextButton naming its caption child "Label"; a rename there must be matched here.
    result->_claimLabel = result->_claimButton->transform()
                              ->Find("Label")
                              ->gameObject()
                              ->GetComponent<Engine::UI::Label>();
    // Takes the same place as the claim button, so the two are alternatives and cannot usefully be
    // shown together.
    result->_rematchButton =
        TextButton("RematchButton", p, "REMATCH", {700, 150}, {0, -400}, kGreen);
    result->_continueButton = TextButton("ContinueButton", p, "CONTINUE", {700, 150}, {0, -580});
    return result;
}

}  // namespace

PvpDuelController* BuildDuel(Transform* root) {
    // The fields below are filled after AddComponent returns, so code that runs inside that call
    // cannot count on them.
    auto* duel = GameObject::Create("PvpDuelController")->AddComponent<PvpDuelController>();
    for (int i = 0; i < kFaces; ++i)
        duel->_faceSprites.push_back("Portraits/Face" + std::to_string(i));
    for (int i = 0; i < kHairs; ++i)
        duel->_hairSprites.push_back("Portraits/Hair" + std::to_string(i));

    // The path is looked up from `root`, so the home screen has to exist before this runs. Without
    // it both entry fields stay unassigned, but the four views are still built.
    if (Transform* home = root->Find("Menu/Home")) {
        Engine::UI::Button* entry =
            TextButton("DuelButton", home, "DUEL", {260, 110}, {-370, -430}, kRed, 44);
        duel->_entryButtonRoot = entry->gameObject();
        duel->_entryButton = entry;
    } else {
        Engine::Debug::LogWarning("Duel: no home screen for the entry button");
    }
    duel->_versusView = Versus(root);
    duel->_countdownView = Countdown(root);
    duel->_scoreBarView = ScoreBar(root);
    duel->_resultView = Result(root);
    return duel;
}

}  // namespace Content::Menu
