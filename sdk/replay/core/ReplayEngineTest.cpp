/*
 * Drives the rules, the held-event queue and the engine through a fake clock, a scripted draw and
 * a switchable eligibility, so that timing and sampling are exact. Harness ties these to one
 * engine, and the transition table runs each row on a new Harness: bring it to a state, apply one
 * cause, then compare disposition and state. The tests after the table cover sequences that one
 * cause cannot show, such as event order, the hit limit, replay of held events and numbering. Only
 * the last test uses the engine's own clock and draw.
 */
#include "sdk/replay/core/ReplayEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Exceptions.h"

namespace OstrimCore {
namespace {

using Engine::TimeSpan;

// The end event comes last here so that it can be left out, though the struct takes it third.
ReplayTrigger Trigger(std::string id, std::string start, int duration, double rate = 1.0,
                      std::optional<std::string> end = std::nullopt) {
    return {std::move(id), std::move(start), std::move(end), duration, rate};
}

// Five triggers leave two rules: b repeats a's start event, c has a blank one and d lasts 0
// seconds.
TEST(ReplayRulesTest, BuildsOneRulePerStartEvent) {
    const ReplayRules rules(
        0.5, 1800,
        {Trigger("a", "level_start", 60, 0.8, "level_end"), Trigger("b", "level_start", 30),
         Trigger("c", "  ", 30), Trigger("d", "shop", 0), Trigger("e", "long", 7200, 0.2)});
    EXPECT_TRUE(rules.Enabled());
    EXPECT_EQ(rules.Count(), 2u);
    ReplayRule rule;
    ASSERT_TRUE(rules.TryGetRule("level_start", rule));
    EXPECT_EQ(rule.Id, "a");  // the first trigger of a start event wins
    EXPECT_EQ(rule.EndEvent, "level_end");
    EXPECT_EQ(rule.Window, TimeSpan(0, 0, 60));
    // The lower of the overall rate and the trigger's own applies: min(0.5, 0.8) is 0.5, and below
    // min(0.5, 0.2) is 0.2.
    EXPECT_DOUBLE_EQ(rule.SamplingRate, 0.5);
    ASSERT_TRUE(rules.TryGetRule("long", rule));
    // The trigger asks for 7200 seconds but is cut to the overall limit of 1800.
    EXPECT_EQ(rule.Window, TimeSpan(0, 0, 1800));
    EXPECT_DOUBLE_EQ(rule.SamplingRate, 0.2);
    // Event names are matched with regard to case.
    EXPECT_FALSE(rules.TryGetRule("Level_Start", rule));
    EXPECT_FALSE(rules.TryGetRule("shop", rule));

    // A limit of 0 does not yield an empty window: the result is held at one second at least.
    const ReplayRules tiny(1, 0, {Trigger("a", "x", 60)});
    ASSERT_TRUE(tiny.TryGetRule("x", rule));
    EXPECT_EQ(rule.Window, TimeSpan(0, 0, 1));
    EXPECT_FALSE(ReplayRules::Off()->Enabled());
}

// NaN becomes 0, so an unusable rate records nothing instead of everything.
TEST(ReplayRulesTest, UnitClampsRates) {
    EXPECT_EQ(ReplayRules::Unit(std::nan("")), 0);
    EXPECT_EQ(ReplayRules::Unit(-0.1), 0);
    EXPECT_EQ(ReplayRules::Unit(1.2), 1);
    EXPECT_EQ(ReplayRules::Unit(0.3), 0.3);
}

TEST(HeldEventsTest, KeepsSixtyFourFreshEvents) {
    HeldEvents held;
    // Events come 0.1 s apart, from e0 at 0 s to e69 at 6.9 s. A full queue refuses newcomers and
    // does not push out old entries, so e64 to e69 are lost.
    for (int i = 0; i < 70; ++i) held.Add("e" + std::to_string(i), TimeSpan::FromSeconds(i * 0.1));
    EXPECT_EQ(held.Count(), 64u);
    auto fresh = held.Fresh(TimeSpan::FromSeconds(7));
    ASSERT_EQ(fresh.size(), 64u);
    EXPECT_EQ(fresh.back(), "e63");
    // Events older than 30 s leave the front before a new one is taken.
    held.Add("late", TimeSpan::FromSeconds(33.12));
    // At 33.12 s anything from before 3.12 s is older than 30 s. That removes e0 to e31, the last
    // of them at 3.1 s; the 32 entries e32 to e63 stay and "late" makes 33.
    EXPECT_EQ(held.Count(), 33u);
    fresh = held.Fresh(TimeSpan::FromSeconds(33.12));
    EXPECT_EQ(fresh.front(), "e32");
    EXPECT_EQ(fresh.back(), "late");
    // Fresh leaves stale entries in place.
    EXPECT_EQ(held.Fresh(TimeSpan::FromSeconds(40)).size(), 1u);
    EXPECT_EQ(held.Count(), 33u);
}

// A fake clock, a scripted roll and a switchable eligibility.
struct Harness {
    // The lambdas below capture this and read these fields at each call, so a test can change them
    // between steps. For the same reason a Harness must stay where it was built and not be copied
    // or moved.
    TimeSpan now;
    double draw = 0;
    EligibilityResult eligible = EligibilityResult::Allow();
    // Declared before engine because members are initialised in order and engine takes this
    // pointer. Holding it here lets a test look at the queue the engine fills.
    std::shared_ptr<HeldEvents> held = std::make_shared<HeldEvents>();
    ReplayEngine engine{[this] { return eligible; }, [this] { return now; },
                        [this] { return draw; }, held};

    void At(double seconds) { now = TimeSpan::FromSeconds(seconds); }
    // The two rules are linked on purpose: "start" ends on "end", and "bonus" ends on "start".
    // That shows that a recording follows the end event of its own rule, not that of a later hit.
    static std::shared_ptr<const ReplayRules> Rules(double rate = 1.0) {
        return std::make_shared<ReplayRules>(
            1.0, 1800,
            std::vector<ReplayTrigger>{
                Trigger("11111111-1111-1111-1111-111111111111", "start", 60, rate, "end"),
                Trigger("22222222-2222-2222-2222-222222222222", "bonus", 60, rate, "start")});
    }
    // With the default draw of 0 and eligibility allowed, this reaches Recording in three calls.
    // Unless At was called before, the start is 0 s and the window ends at 60 s.
    void Record() {
        engine.Apply(Rules());
        engine.OnEvent("start");
        engine.Tick();
    }
    ReplayStateKind Kind() const { return engine.State()->Kind(); }
};

using Step = std::function<ReplayDisposition(Harness&)>;

// The disposition is compared as well as the state, since a changed state object can be of the
// same kind: a sampled-out event goes from Idle to Idle and still reports Changed.
struct TransitionCase {
    const char* name;
    std::function<void(Harness&)> setUp;
    Step cause;
    ReplayStateKind expected;
    ReplayDisposition disposition;
    std::function<void(const Harness&)> check;
};

TEST(ReplayEngineTest, TransitionTable) {
    const auto idle = [](Harness& h) { h.engine.Apply(Harness::Rules()); };
    const auto evaluating = [](Harness& h) {
        h.engine.Apply(Harness::Rules());
        h.engine.OnEvent("start");
    };
    const auto recording = [](Harness& h) { h.Record(); };
    // The end event arrives at 5 s, so with a timeout of 10 s the deadline is 15 s. The deadline
    // rows below depend on this.
    const auto finalizing = [](Harness& h) {
        h.Record();
        h.At(5);
        h.engine.OnEvent("end");
    };
    const auto finalReason = [](ReplayStopReason reason) {
        // Captures the reason by value because the returned check runs after this call has ended.
        return [reason](const Harness& h) {
            EXPECT_EQ(h.engine.State()->As<Finalizing>()->Reason, reason);
        };
    };
    using K = ReplayStateKind;
    using D = ReplayDisposition;
    // Besides the moves that happen, the rows cover calls that must do nothing, such as a start
    // while evaluating or a stop while finalizing, where the first stop reason has to stand.
    const TransitionCase cases[] = {
        {"draw under the rate", idle,
         [](Harness& h) {
             h.draw = 0.99;
             return h.engine.OnEvent("start");
         },
         K::Evaluating, D::Changed, nullptr},
        {"draw equal to the rate", [](Harness& h) { h.engine.Apply(Harness::Rules(0.5)); },
         [](Harness& h) {
             // The draw must be below the rate, so an equal one is sampled out: at rate 0.5 the
             // passing range is [0, 0.5).
             h.draw = 0.5;
             return h.engine.OnEvent("start");
         },
         K::Idle, D::Changed,
         [](const Harness& h) {
             EXPECT_EQ(h.engine.State()->As<Idle>()->SkipReason, "sampled out");
         }},
        {"rate 0 never records", [](Harness& h) { h.engine.Apply(Harness::Rules(0)); },
         [](Harness& h) {
             // The lowest possible draw still fails, because 0 is not below 0.
             h.draw = 0;
             return h.engine.OnEvent("start");
         },
         K::Idle, D::Changed, nullptr},
        {"draw not finite", idle,
         [](Harness& h) {
             h.draw = std::numeric_limits<double>::quiet_NaN();
             return h.engine.OnEvent("start");
         },
         K::Idle, D::Changed, nullptr},
        {"unknown event", idle, [](Harness& h) { return h.engine.OnEvent("other"); }, K::Idle,
         D::Unchanged, nullptr},
        {"start while evaluating", evaluating, [](Harness& h) { return h.engine.OnEvent("start"); },
         K::Evaluating, D::Unchanged, nullptr},
        {"tick eligible", evaluating,
         [](Harness& h) {
             // The window runs from admission, not from the event: the start came at 0 s, the tick
             // at 2 s, so 60 seconds end at 62 s.
             h.At(2);
             return h.engine.Tick();
         },
         K::Recording, D::Changed,
         [](const Harness& h) {
             const auto* r = h.engine.State()->As<Recording>();
             EXPECT_EQ(r->Id.ToString(), "#1");
             EXPECT_EQ(r->StartedAt, TimeSpan::FromSeconds(2));
             EXPECT_EQ(r->Until, TimeSpan::FromSeconds(62));
             // The event that started the recording is its own first hit, at offset zero.
             ASSERT_EQ(r->Hits.size(), 1u);
             EXPECT_EQ(r->Hits[0].Offset, TimeSpan());
         }},
        {"tick not eligible", evaluating,
         [](Harness& h) {
             // Eligibility is asked at the tick, so denying it after the event was accepted still
             // prevents the recording.
             h.eligible = EligibilityResult::Deny("battery low");
             return h.engine.Tick();
         },
         K::Idle, D::Changed,
         [](const Harness& h) {
             EXPECT_EQ(h.engine.State()->As<Idle>()->SkipReason, "battery low");
         }},
        {"stop while evaluating", evaluating,
         [](Harness& h) { return h.engine.Stop(ReplayStopReason::EndEvent); }, K::Idle, D::Changed,
         [](const Harness& h) { EXPECT_EQ(h.engine.State(), Idle::Initial()); }},
        {"background while evaluating", evaluating,
         [](Harness& h) { return h.engine.Background(); }, K::Idle, D::Changed, nullptr},
        {"apply off while evaluating", evaluating,
         [](Harness& h) { return h.engine.Apply(nullptr); }, K::Idle, D::Changed, nullptr},
        {"hit inside the window", recording,
         [](Harness& h) {
             // The offset is measured from StartedAt, which is 0 s here, so the bonus lands at 3
             // s.
             h.At(3);
             return h.engine.OnEvent("bonus");
         },
         K::Recording, D::Changed,
         [](const Harness& h) {
             const auto* r = h.engine.State()->As<Recording>();
             ASSERT_EQ(r->Hits.size(), 2u);
             EXPECT_EQ(r->Hits[1].EventName, "bonus");
             EXPECT_EQ(r->Hits[1].Offset, TimeSpan::FromSeconds(3));
             EXPECT_EQ(r->Until, TimeSpan::FromSeconds(60));  // never extended
         }},
        {"hit after the window", recording,
         [](Harness& h) {
             // The window is half open: at exactly 60 s a hit is refused, yet the state stays
             // Recording until a tick ends it.
             h.At(60);
             return h.engine.OnEvent("bonus");
         },
         K::Recording, D::Unchanged, nullptr},
        {"end event", recording, [](Harness& h) { return h.engine.OnEvent("end"); }, K::Finalizing,
         D::Changed, finalReason(ReplayStopReason::EndEvent)},
        {"tick at the window's end", recording,
         [](Harness& h) {
             h.At(60);
             return h.engine.Tick();
         },
         K::Finalizing, D::Changed, finalReason(ReplayStopReason::Duration)},
        {"tick inside the window", recording,
         [](Harness& h) {
             // One second before the end, with eligibility still allowed, a tick has nothing to
             // do.
             h.At(59);
             return h.engine.Tick();
         },
         K::Recording, D::Unchanged, nullptr},
        {"tick not eligible while recording", recording,
         [](Harness& h) {
             // Eligibility is asked again during a recording, and the reason given is kept as the
             // detail of the stop.
             h.eligible = EligibilityResult::Deny("disk full");
             return h.engine.Tick();
         },
         K::Finalizing, D::Changed,
         [](const Harness& h) {
             const auto* f = h.engine.State()->As<Finalizing>();
             EXPECT_EQ(f->Reason, ReplayStopReason::Ineligible);
             EXPECT_EQ(f->Detail, "disk full");
         }},
        {"background while recording", recording, [](Harness& h) { return h.engine.Background(); },
         K::Finalizing, D::Changed, finalReason(ReplayStopReason::Background)},
        {"disable while recording", recording, [](Harness& h) { return h.engine.Disable(); },
         K::Finalizing, D::Changed,
         [](const Harness& h) {
             EXPECT_EQ(h.engine.State()->As<Finalizing>()->Reason, ReplayStopReason::Disabled);
             // Disable also replaces the rules, so later events find nothing to start until rules
             // are applied again.
             EXPECT_FALSE(h.engine.Rules()->Enabled());
         }},
        {"apply off while recording", recording,
         [](Harness& h) { return h.engine.Apply(ReplayRules::Off()); }, K::Finalizing, D::Changed,
         finalReason(ReplayStopReason::ConfigDisabled)},
        {"apply again while recording", recording,
         [](Harness& h) { return h.engine.Apply(Harness::Rules()); }, K::Recording, D::Unchanged,
         nullptr},
        {"capture ended with its id", finalizing,
         [](Harness& h) { return h.engine.CaptureEnded(ReplayId{1}); }, K::Idle, D::Changed,
         nullptr},
        {"capture ended with a foreign id", finalizing,
         [](Harness& h) { return h.engine.CaptureEnded(ReplayId{7}); }, K::Finalizing, D::Rejected,
         nullptr},
        {"capture ended while idle", idle,
         [](Harness& h) { return h.engine.CaptureEnded(ReplayId{0}); }, K::Idle, D::Rejected,
         nullptr},
        {"finalizing before its deadline", finalizing,
         [](Harness& h) {
             // Just under the deadline of 15 s; the next row sits exactly on it and must already
             // time out.
             h.At(14.9);
             return h.engine.Tick();
         },
         K::Finalizing, D::Unchanged, nullptr},
        {"finalizing at its deadline", finalizing,
         [](Harness& h) {
             h.At(15);
             return h.engine.Tick();
         },
         K::Idle, D::Changed, nullptr},
        {"start while finalizing", finalizing, [](Harness& h) { return h.engine.OnEvent("start"); },
         K::Finalizing, D::Unchanged, nullptr},
        {"stop while finalizing", finalizing,
         [](Harness& h) { return h.engine.Stop(ReplayStopReason::Disabled); }, K::Finalizing,
         D::Unchanged, nullptr},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so rows do not depend on their order.
        Harness h;
        c.setUp(h);
        // The cause has to run before the kind and the extra check are looked at, as both describe
        // the state it leaves behind.
        EXPECT_EQ(c.cause(h), c.disposition);
        EXPECT_EQ(h.Kind(), c.expected);
        if (c.check) c.check(h);
    }
}

// "stop" both ends rule a and starts rule b. If the start rule were looked up first, the event
// would be added as one more hit and the recording would go on.
TEST(ReplayEngineTest, EndEventIsTestedBeforeTheStartRule) {
    Harness h;
    h.engine.Apply(std::make_shared<ReplayRules>(
        1.0, 1800,
        std::vector<ReplayTrigger>{Trigger("a", "go", 60, 1.0, "stop"), Trigger("b", "stop", 60)}));
    h.engine.OnEvent("go");
    h.engine.Tick();
    EXPECT_EQ(h.engine.OnEvent("stop"), ReplayDisposition::Changed);
    EXPECT_EQ(h.engine.State()->As<Finalizing>()->Reason, ReplayStopReason::EndEvent);
}

TEST(ReplayEngineTest, HitsStopAtOneHundredButTheEndEventStillEnds) {
    Harness h;
    h.Record();
    // The start already takes one place, so the list is full after MaxHits - 1 bonuses and the
    // others change nothing. The clock stays at 0 s, so it is the limit and not the window that
    // refuses them.
    for (int i = 0; i < 120; ++i) h.engine.OnEvent("bonus");
    EXPECT_EQ(h.engine.State()->As<Recording>()->Hits.size(), Recording::MaxHits);
    EXPECT_EQ(h.engine.OnEvent("bonus"), ReplayDisposition::Unchanged);
    // "start" is the end event of the bonus rule only; this recording ends on "end".
    EXPECT_EQ(h.engine.OnEvent("end"), ReplayDisposition::Changed);
    EXPECT_EQ(h.Kind(), ReplayStateKind::Finalizing);
}

// Three engines cover a held event that is too old, one that never fitted into the queue and one
// that is replayed.
TEST(ReplayEngineTest, HeldEventsReplayAtTheFirstApplyOnly) {
    Harness h;
    h.At(0);
    h.engine.OnEvent("start");  // 31 s old at Apply
    h.At(31);
    EXPECT_EQ(h.engine.Apply(Harness::Rules()), ReplayDisposition::Unchanged);
    EXPECT_EQ(h.Kind(), ReplayStateKind::Idle);
    // The queue is given up even though nothing in it was fresh, so later events act at once.
    EXPECT_FALSE(h.engine.IsHolding());

    Harness fresh;
    for (int i = 0; i < 70; ++i) {
        fresh.At(i * 0.1);
        // The wanted "start" is the seventieth event, at 6.9 s, and the queue is full after 64.
        // While holding, OnEvent reports Unchanged whether or not the event was kept.
        EXPECT_EQ(fresh.engine.OnEvent(i == 69 ? "start" : "noise"), ReplayDisposition::Unchanged);
    }
    EXPECT_EQ(fresh.held->Count(), 64u);  // the last six, "start" among them, were dropped
    EXPECT_EQ(fresh.engine.Apply(Harness::Rules()), ReplayDisposition::Unchanged);
    EXPECT_EQ(fresh.Kind(), ReplayStateKind::Idle);

    Harness kept;
    kept.At(1);
    kept.engine.OnEvent("start");
    // The event is 19 s old, within the 30 s limit, so Apply replays it. It goes no further than
    // Evaluating because admission needs a tick.
    kept.At(20);
    EXPECT_EQ(kept.engine.Apply(Harness::Rules()), ReplayDisposition::Changed);
    EXPECT_EQ(kept.Kind(), ReplayStateKind::Evaluating);
}

// Without the clearing, a start from before the app went to the background or replay was disabled
// would begin a recording at the next Apply.
TEST(ReplayEngineTest, BackgroundAndDisableEmptyTheHeldQueue) {
    for (const bool disable : {false, true}) {
        Harness h;
        h.engine.OnEvent("start");
        // The engine is Idle while it holds, so there is nothing to stop and the result is
        // Unchanged although the queue was emptied.
        EXPECT_EQ(disable ? h.engine.Disable() : h.engine.Background(),
                  ReplayDisposition::Unchanged);
        EXPECT_EQ(h.held->Count(), 0u);
        EXPECT_EQ(h.engine.Apply(Harness::Rules()), ReplayDisposition::Unchanged);
        EXPECT_EQ(h.Kind(), ReplayStateKind::Idle);
    }
}

// Going back to Idle must not reset the counter, or a late CaptureEnded for the first replay could
// match the second.
TEST(ReplayEngineTest, ReplayNumbersAreNeverReused) {
    Harness h;
    h.Record();
    EXPECT_EQ(h.engine.State()->As<Recording>()->Id, ReplayId{1});
    h.engine.OnEvent("end");
    // Without this the engine would stay in Finalizing, as the clock does not move, and the next
    // start would be ignored.
    h.engine.CaptureEnded(ReplayId{1});
    h.engine.OnEvent("start");
    h.engine.Tick();
    EXPECT_EQ(h.engine.State()->As<Recording>()->Id, ReplayId{2});
}

TEST(ReplayEngineTest, NeedsAnEligibilityTestAndHasDefaults) {
    // The eligibility function is the one argument with no default, so leaving it null throws.
    EXPECT_THROW(ReplayEngine(nullptr), Engine::ArgumentNullException);
    ReplayEngine engine([] { return EligibilityResult::Allow(); });
    engine.Apply(std::make_shared<ReplayRules>(1.0, 1800,
                                               std::vector<ReplayTrigger>{Trigger("a", "go", 60)}));
    EXPECT_EQ(engine.OnEvent("go"), ReplayDisposition::Changed);  // rate 1 always passes
    EXPECT_EQ(engine.State()->Kind(), ReplayStateKind::Evaluating);
    const TimeSpan before = ReplayEngine::StopwatchElapsed();
    // Equality is allowed because two readings in a row can fall into the same 100 ns tick.
    EXPECT_GE(ReplayEngine::StopwatchElapsed(), before);
}

}  // namespace
}  // namespace OstrimCore
