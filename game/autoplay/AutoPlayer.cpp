#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/File.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "game/autoplay/ScreenButtons.h"
#include "game/autoplay/ScreenReport.h"
#include "game/match/round/IBall.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/menu/TabBar.h"

namespace Autoplay {

using Engine::Vector2;

namespace {

Engine::Ref<AutoPlayer>& Installed() {
    static Engine::Ref<AutoPlayer> player;
    return player;
}

std::string Point(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

double Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

constexpr const char* kShotStep = "shot:";
constexpr const char* kTypeStep = "type:";
constexpr const char* kEnterStep = "key:enter";
constexpr const char* kAtThrow = "throw";

// A shot step's name and the condition after its '@' (empty when none); false for a tap.
bool ShotStep(const std::string& step, std::string& name, std::string& condition) {
    if (step.rfind(kShotStep, 0) != 0) return false;
    const std::string rest = step.substr(std::char_traits<char>::length(kShotStep));
    const size_t at = rest.find('@');
    name = rest.substr(0, at);
    condition = at == std::string::npos ? "" : rest.substr(at + 1);
    // The name becomes a file name: letters, digits, '-' and '_' only.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return true;
}

void WriteText(const std::string& path, const std::string& text) {
    // Off the main thread; nothing waits for it.
    (void)Engine::File::WriteAllBytesAsync(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Writes the screen's report at the end of the frame, once it is drawn.
class ShotReporter : public Engine::Component {
public:
    Engine::Routine Report(std::string name, std::string path, Engine::Ref<IBall> ball) {
        co_await Engine::WaitForEndOfFrame{};
        WriteText(path, ScreenReport::Take(name, ball.Get()).dump(1));
    }
};

// A saved list's items, empty ones left out.
std::vector<std::string> SavedList(const char* key, char separator) {
    const std::string text = Engine::PlayerPrefs::GetString(key, "");
    std::vector<std::string> items;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(separator, at);
        if (end == std::string::npos) end = text.size();
        if (end > at) items.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return items;
}

// The targets of `buttons` on what lies over the lane: a full-screen ad (its close or claim),
// a popup, a notice. A swipe would only land on it: while one of them can be pressed it
// comes before a waiting ball.
std::vector<std::string> CoverTargets(const std::vector<std::string>& buttons) {
    static const char* const roots[] = {"FakeMediationBehaviour/",
                                        "FakeMediationBehaviour(Clone)/",
                                        "AppLovinMaxStandIn/",
                                        "GoogleMobileAdsStandIn/",
                                        "QuavAdCard/",
                                        "ZantryAppRaterDialog/",
                                        "GameCanvas/SafeArea/NotificationInterstitial/",
                                        "GameCanvas/SafeArea/Menu/TournamentUnlocked/",
                                        "GameCanvas/SafeArea/OneHundredPinPopup/",
                                        "GameCanvas/SafeArea/PinSurvivalPopup/"};
    std::vector<std::string> out;
    for (const std::string& b : buttons)
        for (const char* root : roots)
            if (b.rfind(root, 0) == 0) out.push_back(b);
    return out;
}

// A menu tutorial holds the tab bar to one tab, and the bar refuses every other: that tab
// comes first, and once it has been shown the way back to the home tab and its play button.
// The tournament tab is the other road into a match: the player stays on it while a run can
// be entered there.
bool TournamentEnterShown() {
    const Engine::GameObject* enter =
        Engine::GameObject::Find("GameCanvas/SafeArea/Menu/Tournament/ButtonBG/EnterButton");
    return enter && enter->activeInHierarchy();
}

std::vector<std::string> WithMenuTab(const std::vector<std::string>& buttons) {
    const TabBar* bar = Engine::FindFirstObjectByType<TabBar>();
    if (!bar) return buttons;
    int tab = bar->desiredTab;
    if (tab < 0 && bar->currentTab != TabBar::kHomeTab && !TournamentEnterShown())
        tab = TabBar::kHomeTab;
    if (tab < 0) return buttons;
    std::vector<std::string> out{"Menu/TabBar/Tab" + std::to_string(tab)};
    out.insert(out.end(), buttons.begin(), buttons.end());
    return out;
}

}  // namespace

AutoPlayer* AutoPlayer::Install(uint32_t seed) {
    if (AutoPlayer* existing = Instance()) return existing;
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    Engine::Object::DontDestroyOnLoad(object);
    AutoPlayer* player = object->AddComponent<AutoPlayer>();
    player->SetSeed(seed);
    Installed() = player;
    Engine::Debug::Log("Autoplay: on, seed " + std::to_string(seed));
    return player;
}

AutoPlayer* AutoPlayer::Instance() {
    if (!Installed()) Installed() = Engine::FindFirstObjectByType<AutoPlayer>(true);
    return Installed().Get();
}

std::vector<std::string> AutoPlayer::DefaultButtons() {
    return {
        // An ad placeholder covers everything else: close it, with the reward once offered.
        "FakeMediationBehaviour/Rewarded/View/CloseWithRewardButton",
        "FakeMediationBehaviour/Interstitial/View/CloseButton",
        "AppLovinMaxStandIn/Rewarded/View/CloseButton",
        "AppLovinMaxStandIn/Interstitial/View/CloseButton",
        "GoogleMobileAdsStandIn/Rewarded/View/CloseButton",
        "GoogleMobileAdsStandIn/Interstitial/View/CloseButton",
        "GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton",
        "GameCanvas/SafeArea/Menu/Home/PlayButton",
        // Before the first game the menu offers the tutorial instead.
        "GameCanvas/SafeArea/Menu/Home/TutorialButton",
        "GameCanvas/SafeArea/EndGame/EndGamePanel/Recap/SkipButton",
        "GameCanvas/SafeArea/EndGame/EndGamePanel/Recap/NextButton",
        "GameCanvas/SafeArea/LeaguePromotion/ContinueButton",
        // An earned bag: open it (either opening), skip the reel, then leave the prize.
        "GameCanvas/SafeArea/LootBagOpen/OpenButton",
        "GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton",
        "GameCanvas/SafeArea/LootBox/SkipReelButton",
        "GameCanvas/SafeArea/LootBoxWon/NextButton",
        "GameCanvas/SafeArea/LootBoxWon/SkipButton",
        // Before a match: the first skill that can be picked, else no skill.
        "GameCanvas/SafeArea/SkillPicker/Slots/SkillSlot",
        "GameCanvas/SafeArea/SkillPicker/SkipButton",
        // A league card's play button, wherever the selection screen puts its cards.
        "PlayButton",
        // The league promotion, which the end screen holds.
        "GameCanvas/SafeArea/EndGame/LeaguePromotion/ContinueButton",
        // The rating dialog over the menu: later.
        "ZantryAppRaterDialog/Panel/NotNowButton",
        // The duel's result: back to the menu.
        "GameCanvas/SafeArea/DuelResult/Panel/ContinueButton",
        // An open side mode: its free game, then back to the menu (no video, no extra throw).
        "GameCanvas/SafeArea/OneHundredPinPopup/PlayForFreeButton",
        "GameCanvas/SafeArea/OneHundredPinEnd/NoThanksButton",
        "GameCanvas/SafeArea/PinSurvivalPopup/PlayForFreeButton",
        "GameCanvas/SafeArea/PinSurvivalExtraChance/NoThanksButton",
        "GameCanvas/SafeArea/PinSurvivalEnd/NoThanksButton",
        // The Quav ad card covers everything else while it is up.
        "QuavAdCard/Close",
        // The tournament tab once unlocked: close the unlock panel, then enter a run.
        "GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton",
        "GameCanvas/SafeArea/Menu/Tournament/ButtonBG/EnterButton",
        // A side mode's invitation at a menu load: its free game above, else closed.
        "GameCanvas/SafeArea/OneHundredPinPopup/CloseButton",
        "GameCanvas/SafeArea/PinSurvivalPopup/CloseButton",
        "GameCanvas/SafeArea/NotificationInterstitial/CloseButton",
        // A shop popin a finger opened (a tap that fell through a closing ad): closed.
        "ShopPopin/CloseButton",
        // The fake mediation's ads as the game makes them: copies of its template.
        "FakeMediationBehaviour(Clone)/Rewarded/View/CloseWithRewardButton",
        "FakeMediationBehaviour(Clone)/Interstitial/View/CloseButton",
    };
}

std::vector<AutoPlayer::MenuVisit> AutoPlayer::TabVisits() {
    return {
        // The first level of Power: with a skill point, else by a video.
        {3, {"UnlockButton", "WatchToUnlockButton", "Power/Slot1"}},
        // The free coins.
        {1, {"FreeCoins"}},
        // The gear not worn, gloves first (the slot a new player has empty): a locked item
        // in view is unlocked by videos, an owned one is worn.
        {4,
         {"Menu/Inventory/Focus/Card/UnlockArea/BuyRVButton",
          "Menu/Inventory/Focus/Card/EquipArea/EquipButton",
          "GearAll/Items/InventoryRow(Clone)/InventoryGlovesCard(Clone)",
          "GearAll/Items/InventoryRow(Clone)/InventoryShirtCard(Clone)",
          "GearAll/Items/InventoryRow(Clone)/InventoryShoesCard(Clone)",
          "Menu/Inventory/Tabs/GearTabButton"}},
    };
}

std::vector<std::string> AutoPlayer::WithVisit(const std::vector<std::string>& buttons,
                                               double now) {
    if (!visitsRead_) {
        visitsRead_ = true;
        if (menuVisits.empty()) {
            for (const std::string& tab : SavedList(kVisitsKey, ','))
                for (const MenuVisit& v : TabVisits())
                    if (std::to_string(v.tab) == tab) menuVisits.push_back(v);
        }
    }
    const TabBar* bar = Engine::FindFirstObjectByType<TabBar>();
    if (visit_ >= menuVisits.size() || !bar || bar->desiredTab >= 0) return buttons;
    const MenuVisit& visit = menuVisits[visit_];
    const std::string tabButton = "Menu/TabBar/Tab" + std::to_string(visit.tab);
    std::vector<std::string> out;
    if (bar->currentTab == visit.tab) {
        // On the tab: its buttons until none has been pressable for a while.
        if (visitBusyAt_ < 0) visitBusyAt_ = now;
        if (visitTaps_ < visitTapLimit && ScreenButtons::FindPressable(visit.buttons))
            visitBusyAt_ = now;
        if (now - visitBusyAt_ > visitIdle || visitTaps_ >= visitTapLimit) {
            Engine::Debug::Log("Autoplay: done with tab " + std::to_string(visit.tab));
            ++visit_;
            visitTaps_ = 0;
            visitBusyAt_ = -1;
            return WithVisit(buttons, now);
        }
        if (visitTaps_ < visitTapLimit) out = visit.buttons;
    } else {
        out.push_back(tabButton);
    }
    // An ad covers the tab, and its close buttons lead `buttons`; the menu's own way on
    // waits for the visits.
    for (const std::string& b : buttons)
        if (b.rfind("Menu/", 0) == std::string::npos && b.find("/Menu/") == std::string::npos &&
            b != "PlayButton")
            out.push_back(b);
    return out;
}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::OnDisable() {
    // A finger left down would hold the touch reader (and any pressed button) forever.
    if (stroke_) Engine::Input::InputFeed::PointerCancel(pointerId);
    stroke_.reset();
    intent_ = Intent::None;
}

void AutoPlayer::WatchBalls() {
    using Handler = Engine::Event<bool>::Handler;
    for (IBall* ball : Engine::FindObjectsByType<IBall>(true)) {
        Engine::Ref<IBall> ref(ball);
        // Keyed on this player: subscribes once per ball, and again if the ball dropped its
        // subscribers; skipped by the ball once this player is gone.
        const bool added = ball->onSetInteractable.AddOnce(
            Handler::Keyed(static_cast<const Engine::Object*>(this),
                           [this, ref](bool on) { OnBallInteractable(ref, on); }));
        // A ball made interactable in the frame it appeared (the lane starts its phase as it
        // is set up) raised the event before anyone here listened; the game's ball says so
        // itself.
        if (added && ball->IsInteractable()) OnBallInteractable(ref, true);
    }
}

void AutoPlayer::OnBallInteractable(const Engine::Ref<IBall>& ball, bool interactable) {
    if (interactable)
        waitingBall_ = ball;
    else if (waitingBall_ == ball)
        waitingBall_ = nullptr;
}

bool AutoPlayer::BallWaiting() const {
    // A ball leaves the interaction on while it is put away (the player's turn is over, or
    // the player is out); a hidden ball is not there to be thrown.
    IBall* ball = waitingBall_.Get();
    return ball && ball->gameObject() && ball->gameObject()->activeInHierarchy();
}

void AutoPlayer::Update() {
    const double now = Now();
    ReadScript();
    if (keyUpDue_) {
        keyUpDue_ = false;
        Engine::Input::InputFeed::KeyUp(Engine::Input::Key::Enter);
    }
    if (tracing_) TraceThrow(now);
    if (stroke_) {
        Advance(now);
        return;
    }
    WatchBalls();
    if (now < restUntil_) return;
    if (HoldForShot(now)) return;

    if (Engine::UI::Selectable* scripted = NextScripted(now)) {
        if (scripted != intentScripted_.Get()) {
            intent_ = Intent::Tap;
            intentButton_ = nullptr;
            intentScripted_ = scripted;
            intentDue_ = now + Draw(tapReaction);
            return;
        }
        if (now + 1e-9 < intentDue_) return;
        const Vector2 at = ScreenButtons::TapPoint(*scripted);
        FinishScriptedStep(now);
        intentScripted_ = nullptr;
        ++taps_;
        Engine::Debug::Log("Autoplay: scripted tap " +
                           ScreenButtons::PathOf(scripted->gameObject()) + " at " + Point(at));
        strokeIntent_ = Intent::Tap;
        Begin(SwipePath::Still(at, Draw(tapHold)), now);
        return;
    }
    intentScripted_ = nullptr;
    if (HeldByScript()) return;

    Intent want = Intent::None;
    Engine::UI::Button* button = nullptr;
    if (BallWaiting() && !ScreenButtons::FindPressable(CoverTargets(buttons))) {
        want = Intent::Throw;
    } else {
        const bool recent = lastPressed_ && now - lastPressedAt_ < samePressInterval;
        button = ScreenButtons::FindPressable(WithVisit(WithMenuTab(buttons), now),
                                              recent ? lastPressed_.Get() : nullptr);
        if (button) want = Intent::Tap;
    }

    // Something new in view: look at it for a moment first.
    if (want != intent_ || (want == Intent::Tap && button != intentButton_.Get())) {
        intent_ = want;
        intentButton_ = button;
        if (want == Intent::Throw) intentDue_ = now + Draw(throwReaction);
        if (want == Intent::Tap) intentDue_ = now + Draw(tapReaction);
        return;
    }
    if (want == Intent::None || now + 1e-9 < intentDue_) return;
    if (want == Intent::Throw)
        Throw(now);
    else
        Tap(*button, now);
}

void AutoPlayer::ReadScript() {
    if (tapsRead_) return;
    tapsRead_ = true;
    if (scriptedTaps.empty()) scriptedTaps = SavedList(kTapsKey, '|');
    if (reportFolder.empty()) reportFolder = Engine::PlayerPrefs::GetString(kReportFolderKey, "");
    if (!reportFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(reportFolder, ec);
        if (ec)
            Engine::Debug::LogWarning("[Autoplay] no report folder " + reportFolder + ": " +
                                      ec.message());
    }
}

void AutoPlayer::FinishScriptedStep(double now) {
    ++scriptedTap_;
    scriptedSince_ = now;
    shotReadySince_ = -1;
}

bool AutoPlayer::HeldByScript() const {
    if (scriptedTap_ == 0 || scriptedTap_ >= scriptedTaps.size()) return false;
    std::string name, condition;
    const std::string& step = scriptedTaps[scriptedTap_];
    const bool tap =
        !ShotStep(step, name, condition) && step.rfind(kTypeStep, 0) != 0 && step != kEnterStep;
    return tap && ShotStep(scriptedTaps[scriptedTap_ - 1], name, condition);
}

bool AutoPlayer::ShotAtThrowDue() const {
    std::string name, condition;
    return scriptedTap_ < scriptedTaps.size() &&
           ShotStep(scriptedTaps[scriptedTap_], name, condition) && condition == kAtThrow;
}

bool AutoPlayer::TypeStep(double now) {
    if (scriptedTap_ >= scriptedTaps.size()) return false;
    const std::string& step = scriptedTaps[scriptedTap_];
    const bool typing = step.rfind(kTypeStep, 0) == 0;
    if (!typing && step != kEnterStep) return false;
    if (scriptedSince_ < 0) scriptedSince_ = now;
    if (!Engine::UI::TouchScreenKeyboard::visible()) {
        if (now - scriptedSince_ > scriptedTapPatience) {
            Engine::Debug::LogWarning("[Autoplay] no keyboard for: " + step);
            FinishScriptedStep(now);
        }
        return false;
    }
    if (now - scriptedSince_ < tapReaction.y) return true;
    if (typing) {
        const std::string text = step.substr(std::char_traits<char>::length(kTypeStep));
        Engine::Input::InputFeed::Text(text);
        Engine::Debug::Log("Autoplay: type " + text);
    } else {
        Engine::Input::InputFeed::KeyDown(Engine::Input::Key::Enter);
        keyUpDue_ = true;
        Engine::Debug::Log("Autoplay: press Enter");
    }
    FinishScriptedStep(now);
    return true;
}

bool AutoPlayer::HoldForShot(double now) {
    std::string name, condition;
    if (scriptedTap_ >= scriptedTaps.size() ||
        !ShotStep(scriptedTaps[scriptedTap_], name, condition))
        return TypeStep(now);
    if (scriptedSince_ < 0) scriptedSince_ = now;
    if (condition == kAtThrow) return false;  // taken by the throw
    bool ready = condition.empty();
    if (!ready) {
        const Engine::GameObject* shown = Engine::GameObject::Find(condition);
        ready = shown && shown->activeInHierarchy();
    }
    if (!ready) {
        shotReadySince_ = -1;
        if (now - scriptedSince_ > shotPatience) {
            Engine::Debug::LogWarning("[Autoplay] shot never taken: " + name);
            FinishScriptedStep(now);
        }
        return false;
    }
    if (shotReadySince_ < 0) shotReadySince_ = condition.empty() ? scriptedSince_ : now;
    if (now - shotReadySince_ < shotSettle) {
        intent_ = Intent::None;
        return true;
    }
    TakeShot(name);
    FinishScriptedStep(now);
    return true;
}

void AutoPlayer::TakeShot(const std::string& name) {
    if (reportFolder.empty()) {
        Engine::Debug::LogWarning("[Autoplay] shot " + name + " without a report folder");
        return;
    }
    const std::string base = (std::filesystem::path(reportFolder) / name).string();
    Engine::ScreenCapture::CaptureScreenshot(base + ".png");
    auto* reporter = gameObject()->GetComponent<ShotReporter>();
    if (!reporter) reporter = gameObject()->AddComponent<ShotReporter>();
    reporter->StartCoroutine(reporter->Report(name, base + ".json", waitingBall_));
    Engine::Debug::Log("Autoplay: shot " + name);
}

void AutoPlayer::TraceThrow(double now) {
    const bool done = now - traceStart_ > traceLength;
    if (!done && Engine::Time::frameCount() % std::max(1, traceEvery) != 0) return;
    if (!done) {
        nlohmann::json sample = ScreenReport::TakeThrow(tracedBall_.Get());
        sample["t"] = now - traceStart_;
        traceSamples_.push_back(sample.dump());
        return;
    }
    EndTrace();
}

void AutoPlayer::EndTrace() {
    if (!tracing_) return;
    tracing_ = false;
    std::string text = "{\"throw\": " + std::to_string(throwsTraced_) +
                       ",\n \"start\": " + traceStartSample_ + ",\n \"samples\": [";
    for (size_t i = 0; i < traceSamples_.size(); ++i)
        text += (i ? ",\n  " : "\n  ") + traceSamples_[i];
    text += "]}\n";
    traceSamples_.clear();
    WriteText(
        (std::filesystem::path(reportFolder) / ("throw-" + std::to_string(throwsTraced_) + ".json"))
            .string(),
        text);
}

Engine::UI::Selectable* AutoPlayer::NextScripted(double now) {
    while (scriptedTap_ < scriptedTaps.size()) {
        if (scriptedSince_ < 0) scriptedSince_ = now;
        const std::string& target = scriptedTaps[scriptedTap_];
        std::string name, condition;
        if (ShotStep(target, name, condition) || target.rfind(kTypeStep, 0) == 0 ||
            target == kEnterStep)
            return nullptr;
        if (Engine::UI::Selectable* found = ScreenButtons::FindScripted(target)) return found;
        if (now - scriptedSince_ <= scriptedTapPatience) return nullptr;
        Engine::Debug::LogWarning("[Autoplay] tap target never pressable: " + target);
        FinishScriptedStep(now);
    }
    return nullptr;
}

std::optional<float> AutoPlayer::LessonOffset() const {
    auto* lesson = Engine::FindFirstObjectByType<TutorialManager>();
    IBall* ball = waitingBall_.Get();
    if (!lesson || !lesson->IsRunning() || !ball) return std::nullopt;
    const int step = lesson->stepIndex;
    if (step < 0 || step >= static_cast<int>(lesson->tutorialSteps.size())) return std::nullopt;
    Engine::GameObject* shown = lesson->tutorialSteps[step].Get();
    if (!shown || !shown->activeInHierarchy()) return std::nullopt;
    // The step's gates are the objects named "Gate..." of its object.
    float sum = 0;
    int gates = 0;
    for (int i = 0; i < shown->transform()->childCount(); ++i) {
        Engine::Transform* child = shown->transform()->GetChild(i);
        if (child->gameObject()->name.rfind("Gate", 0) != 0) continue;
        sum += child->position().x;
        ++gates;
    }
    if (gates == 0) return std::nullopt;
    return sum / static_cast<float>(gates) - ball->transform()->position().x;
}

void AutoPlayer::Slide(float offset, double now) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Vector2 from(width * 0.5f, height * 0.18f);
    const float pixels = offset / slideUnitsPerPixel;
    // A little upward on the way: the touch reader restarts a gesture at every two flat
    // steps in a row, and a gesture that keeps restarting is never read as horizontal.
    const Vector2 to(std::clamp(from.x + pixels, 2.0f, width - 2.0f),
                     from.y + slideRise * std::abs(pixels));
    const float total = slideDuration + slideRest;
    // Sideways and then still on the spot, so the ball catches up with the finger.
    const SwipePath path(from, to, to, total, slideDuration / total, 0, 0.3f);
    ++swipes_;
    Engine::Debug::Log("Autoplay: slide from " + Point(from) + " to " + Point(to));
    strokeIntent_ = Intent::Tap;
    Begin(path, now);
}

void AutoPlayer::Throw(double now) {
    const Vector2 screen(static_cast<float>(Engine::Screen::width()),
                         static_cast<float>(Engine::Screen::height()));
    const std::optional<float> lesson = LessonOffset();
    if (lesson && std::abs(*lesson) > lessonAlignTolerance) {
        Slide(*lesson, now);
        return;
    }
    if (ShotAtThrowDue()) {
        std::string name, condition;
        ShotStep(scriptedTaps[scriptedTap_], name, condition);
        TakeShot(name);
        FinishScriptedStep(now);
    }
    if (!reportFolder.empty()) {
        EndTrace();
        tracing_ = true;
        traceStart_ = now;
        tracedBall_ = waitingBall_;
        traceStartSample_ = ScreenReport::TakeThrow(tracedBall_.Get()).dump();
        ++throwsTraced_;
        Engine::Debug::Log("Autoplay: tracing throw " + std::to_string(throwsTraced_));
    }
    SwipePlanner throwing = planner;
    // The lesson's gates want the ball where it was aimed.
    if (lesson) throwing.curveChance = 0;
    const PlannedThrow plan = throwing.Plan(random_, screen);
    lastCurved_ = plan.curved;
    ++swipes_;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", plan.path.duration());
    Engine::Debug::Log(std::string("Autoplay: throw, ") + (plan.curved ? "curved" : "straight") +
                       " swipe from " + Point(plan.path.from()) + " to " + Point(plan.path.to()) +
                       " in " + text + " s");
    strokeIntent_ = Intent::Throw;
    Begin(plan.path, now);
}

void AutoPlayer::Tap(Engine::UI::Button& button, double now) {
    const Vector2 at = ScreenButtons::TapPoint(button);
    lastPressed_ = &button;
    lastPressedAt_ = now;
    if (visit_ < menuVisits.size()) ++visitTaps_;
    ++taps_;
    Engine::Debug::Log("Autoplay: tap " + ScreenButtons::PathOf(button.gameObject()) + " at " +
                       Point(at));
    strokeIntent_ = Intent::Tap;
    Begin(SwipePath::Still(at, Draw(tapHold)), now);
}

void AutoPlayer::Begin(const SwipePath& path, double now) {
    stroke_ = Stroke{path, now};
    intent_ = Intent::None;
    intentButton_ = nullptr;
    Engine::Input::InputFeed::PointerDown(pointerId, path.from());
}

void AutoPlayer::Advance(double now) {
    const SwipePath& path = stroke_->path;
    const float elapsed = static_cast<float>(now - stroke_->start);
    if (elapsed + 1e-6f < path.duration()) {
        if (path.moves()) Engine::Input::InputFeed::PointerMove(pointerId, path.PointAt(elapsed));
        return;
    }
    if (path.moves()) Engine::Input::InputFeed::PointerMove(pointerId, path.to());
    Engine::Input::InputFeed::PointerUp(pointerId, path.to());
    stroke_.reset();
    restUntil_ = now + (strokeIntent_ == Intent::Throw ? throwRetryDelay : afterTapPause);
    strokeIntent_ = Intent::None;
}

}  // namespace Autoplay
