#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/autoplay/AutoplayRandom.h"
#include "game/autoplay/SwipePath.h"
#include "game/autoplay/SwipePlanner.h"

class IBall;
namespace Engine::UI {
class Button;
class Selectable;
}  // namespace Engine::UI

namespace Autoplay {

// Plays the game as a person would, from what it shows, through the input feed: when a ball
// has said it is interactable (and is in view) it throws with a swipe; otherwise it taps
// the first button of `buttons` that can be pressed. In the menu it follows a tutorial's hold
// on the tab bar to the forced tab, and from another tab goes back home. It looks before it acts: a
// button or a waiting ball must stay there for a reaction time before the finger moves, and one
// finger does one thing at a time. Every draw comes from its own seeded generator, so a seed
// replays the same run wherever the game itself runs the same.
//
// In the first-game lesson it goes for the gates of the step on show: it slides the ball
// sideways (a horizontal drag) until the ball is in line with them, then throws straight.
//
// It lives on an object kept across scene loads, so a match, the return to the menu and the
// next match play on. Times are real time since start-up (the virtual clock in tests and fast
// headless runs), the clock of the input events.
class AutoPlayer : public Engine::Component {
public:
    static constexpr const char* kObjectName = "Autoplay";

    // The player on an object of its own, kept across scene loads; a second call returns
    // the first player.
    static AutoPlayer* Install(uint32_t seed);
    static AutoPlayer* Instance();
    // The buttons that lead the game on, in order of preference: the character creation's
    // confirmation, the menu's play button (the tutorial's before the first game), the end
    // screen's continue and next buttons, the league promotion's continue button, an earned
    // bag's open, skip and next buttons, the skill choice's first pickable skill (or its skip
    // button), any other play button (a league card's), and an open side mode's free play and
    // no-thanks buttons.
    static std::vector<std::string> DefaultButtons();

    // A look at one menu tab: its button on the tab bar, then what is pressed there, in
    // order of preference, until nothing of it has been pressable for `visitIdle`.
    struct MenuVisit {
        int tab = -1;
        std::vector<std::string> buttons;
    };
    // The tabs a visit can be asked for (skill tree, shop, inventory) with their buttons.
    static std::vector<MenuVisit> TabVisits();
    // The saved key that asks for visits: tab indexes, comma-separated ("3,1"). Without it
    // the menu is left through its play button at once, as always.
    static constexpr const char* kVisitsKey = "Autoplay_MenuVisits";

    // A tester's script: targets (see ScreenButtons::FindScripted) pressed in order, each
    // once, before anything else whenever the next one is pressable; until it is, play goes
    // on as usual. Read from `kTapsKey` ('|'-separated) at the first update when empty.
    static constexpr const char* kTapsKey = "Autoplay_Taps";
    //
    // A step "shot:<name>" writes a PNG and a report of the screen (see ScreenReport) into
    // the folder saved under `kReportFolderKey`: at once ("shot:<name>"), once the object at
    // a path is active ("shot:<name>@<path>"), or at the next throw, ball in hand
    // ("shot:<name>@throw"). Play is held while the screen settles before a shot. While the
    // on-screen keyboard is up, "type:<text>" types into it and "key:enter" confirms. A tap
    // right after a shot holds play until it is made or given up. With the
    // folder set, every throw's view is also traced into "throw-<n>.json" there.
    std::vector<std::string> scriptedTaps;
    // A target not pressable this long after the previous scripted tap is given up.
    float scriptedTapPatience = 20.0f;
    static constexpr const char* kReportFolderKey = "Autoplay_ReportFolder";
    std::string reportFolder;
    float shotSettle = 1.5f;      // seconds the screen stays still before a shot
    float shotPatience = 900.0f;  // a shot whose object never shows is given up
    float traceLength = 6.0f;     // seconds of a throw traced after the release
    int traceEvery = 5;           // frames between two samples

    // ---- designer values ----
    std::vector<std::string> buttons = DefaultButtons();
    Engine::Vector2 tapReaction{0.7f, 1.4f};    // seconds from seeing a button to the tap
    Engine::Vector2 tapHold{0.07f, 0.14f};      // seconds the finger stays down
    Engine::Vector2 throwReaction{0.8f, 1.8f};  // seconds from a ball waiting to the swipe
    // A ball still waiting this long after a swipe gets another one.
    float throwRetryDelay = 2.5f;
    // After a tap, a pause before looking again. The button pressed is left alone for
    // `samePressInterval`, so a screen slow to move on is not pressed twice at once; one
    // still there after that is pressed again.
    float afterTapPause = 0.3f;
    float samePressInterval = 4.0f;
    int pointerId = 1;
    // Once the menu shows (the bar not held by a tutorial), these tabs are looked at in
    // order before anything else; read from `kVisitsKey` at the first update when empty.
    std::vector<MenuVisit> menuVisits;
    float visitIdle = 5.0f;
    int visitTapLimit = 12;
    SwipePlanner planner;
    // In the lesson: a ball further than this from the gates' line is slid first.
    float lessonAlignTolerance = 0.3f;   // world units
    float slideUnitsPerPixel = 0.0065f;  // how far the ball follows a sideways drag
    float slideDuration = 0.7f;          // the drag, then the finger rests on the spot
    float slideRest = 0.4f;
    float slideRise = 0.15f;  // of the sideways distance: well under the horizontal limit

    AutoPlayer() = default;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;
    ~AutoPlayer() override;

    void SetSeed(uint32_t seed) { random_ = AutoplayRandom(seed); }

    void Update() override;
    void OnDisable() override;

    // ---- what it did ----
    int taps() const { return taps_; }
    int swipes() const { return swipes_; }
    bool IsStroking() const { return stroke_.has_value(); }
    // Whether the last throw swipe was drawn as a curve.
    bool lastThrowCurved() const { return lastCurved_; }

private:
    enum class Intent { None, Tap, Throw };
    struct Stroke {
        SwipePath path;
        double start = 0;
    };

    void WatchBalls();
    void OnBallInteractable(const Engine::Ref<IBall>& ball, bool interactable);
    bool BallWaiting() const;
    void Begin(const SwipePath& path, double now);
    void Advance(double now);
    void Throw(double now);
    // In the lesson, how far the ball has to go sideways to line up with the gates of the
    // step on show (world units); none outside the lesson.
    std::optional<float> LessonOffset() const;
    void Slide(float offset, double now);
    void Tap(Engine::UI::Button& button, double now);
    // The next scripted target when it can be pressed now; gives up on one past its patience.
    Engine::UI::Selectable* NextScripted(double now);
    void ReadScript();
    // The shot step under way, when it is one; true while it holds play.
    bool HoldForShot(double now);
    bool ShotAtThrowDue() const;
    // A tap right after a shot is made on the screen shot: play waits for it.
    bool HeldByScript() const;
    bool TypeStep(double now);
    void TakeShot(const std::string& name);
    void FinishScriptedStep(double now);
    void TraceThrow(double now);
    void EndTrace();
    float Draw(Engine::Vector2 range) { return random_.Range(range.x, range.y); }
    // The targets of the visit under way in front of `buttons`; `buttons` when none is.
    std::vector<std::string> WithVisit(const std::vector<std::string>& buttons, double now);

    AutoplayRandom random_;
    std::optional<Stroke> stroke_;
    Intent strokeIntent_ = Intent::None;
    bool lastCurved_ = false;

    Intent intent_ = Intent::None;
    Engine::Ref<Engine::UI::Button> intentButton_;
    Engine::Ref<Engine::UI::Selectable> intentScripted_;
    double intentDue_ = 0;
    double restUntil_ = 0;

    Engine::Ref<IBall> waitingBall_;
    Engine::Ref<Engine::UI::Button> lastPressed_;
    double lastPressedAt_ = -1e9;

    int taps_ = 0;
    int swipes_ = 0;

    bool tapsRead_ = false;
    size_t scriptedTap_ = 0;
    double scriptedSince_ = -1;
    double shotReadySince_ = -1;
    bool keyUpDue_ = false;

    int throwsTraced_ = 0;
    bool tracing_ = false;
    double traceStart_ = 0;
    std::vector<std::string> traceSamples_;  // JSON texts
    Engine::Ref<IBall> tracedBall_;
    std::string traceStartSample_;

    bool visitsRead_ = false;
    size_t visit_ = 0;
    int visitTaps_ = 0;
    double visitBusyAt_ = -1;
};

}  // namespace Autoplay
