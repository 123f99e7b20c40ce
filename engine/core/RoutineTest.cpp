/*
 * Checks routine behaviour against a test world whose frames are stepped by hand. Each test starts
 * routines on a host component, advances frames or time, and then compares a log or counter.
 * Starting a routine already runs it to its first wait, so the expected counts include that first
 * stretch.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

class Host : public Component {};

class Routines : public ::testing::Test {
protected:
    // Declared before host, because members are built in order and the host object is created in
    // this world.
    Testing::TestWorld world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(Routines, RunsSynchronouslyToTheFirstWait) {
    // State is passed as a parameter because the coroutine frame keeps its parameters, while
    // captures would stay in the lambda object.
    auto r = [](std::vector<std::string>& log) -> Routine {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("frame");
    };
    auto c = host->StartCoroutine(r(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame"}));
    EXPECT_TRUE(c->IsFinished());
    EXPECT_FALSE(c->WasStopped());
}

TEST_F(Routines, ZeroSecondWaitResumesOnTheNextFrameNeverAtOnce) {
    int frameResumed = -1;
    auto r = [](int& out) -> Routine {
        co_await WaitForSeconds(0);
        out = Time::frameCount();
    };
    int startFrame = Time::frameCount();
    host->StartCoroutine(r(frameResumed));
    // The deadline has already been reached, but the wait also demands a later frame.
    EXPECT_EQ(frameResumed, -1);
    world.Step();
    EXPECT_EQ(frameResumed, startFrame + 1);
}

TEST_F(Routines, WaitsOnTheirOwnTimeBase) {
    // Scaled waits stand still at time scale 0; real-time waits do not.
    int scaled = 0, real = 0;
    auto s = [](int& n) -> Routine {
        co_await WaitForSeconds(0.5f);
        ++n;
    };
    auto r = [](int& n) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        ++n;
    };
    // Scaled time stands still during the first advance, so only the real-time deadline of 0.5 s
    // passes.
    Time::SetTimeScale(0);
    host->StartCoroutine(s(scaled));
    host->StartCoroutine(r(real));
    world.Advance(1.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // Scaled time has moved 0.4 s, short of 0.5; the next 0.2 s brings it to 0.6.
    world.Advance(0.4f);
    EXPECT_EQ(scaled, 0);
    world.Advance(0.2f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Routines, StopWithTheirComponent) {
    // Disabling stops at once; a destroy takes effect at the end of the frame, so the
    // routine still ticks in that frame.
    struct Case {
        const char* name;
        // A plain function pointer suffices, since the lambdas in the table capture nothing.
        void (*end)(Host*);
        int ticksAfter;
    };
    const Case cases[] = {
        {"component disabled", [](Host* h) { h->SetEnabled(false); }, 3},
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, 3},
        {"component destroyed", [](Host* h) { Destroy(h); }, 4},
        {"object destroyed", [](Host* h) { Destroy(h->gameObject()); }, 4},
    };
    for (const auto& c : cases) {
        Host* h = GameObject::Create(c.name)->AddComponent<Host>();
        int ticks = 0;
        auto loop = [](int& n) -> Routine {
            while (true) {
                ++n;
                co_await NextFrame{};
            }
        };
        auto co = h->StartCoroutine(loop(ticks));
        world.Step(2);
        // One tick at the start and one for each of the two frames.
        EXPECT_EQ(ticks, 3) << c.name;
        c.end(h);
        world.Step(3);
        // After a destroy, the next frame still ticks once before its end removes the component,
        // which gives 4; disabling leaves 3.
        EXPECT_EQ(ticks, c.ticksAfter) << c.name;
        EXPECT_TRUE(co->WasStopped()) << c.name;
    }
}

TEST_F(Routines, NestedRoutinesRunInsideTheirParent) {
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child start");
        co_await NextFrame{};
        log.push_back("child end");
    };
    auto parent = [child](std::vector<std::string>& log) -> Routine {
        log.push_back("parent start");
        co_await child(log);
        log.push_back("parent end");
    };
    host->StartCoroutine(parent(log));
    // The child begins within the same StartCoroutine call, without waiting for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    world.Step();
    // The child's end and the parent's continuation fall in the same frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(Routines, StoppingAParentStopsItsChild) {
    int childTicks = 0;
    auto child = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await NextFrame{};
        }
    };
    auto parent = [child](int& n) -> Routine { co_await child(n); };
    auto co = host->StartCoroutine(parent(childTicks));
    world.Step();
    host->StopCoroutine(co);
    world.Step(2);
    // One tick at the start and one in the stepped frame; the two frames after the stop add none,
    // because the child's frame goes with its parent's.
    EXPECT_EQ(childTicks, 2);
}

TEST_F(Routines, EndOfFrameFixedUpdateAndPredicates) {
    bool flag = false;
    auto r = [](std::vector<std::string>& log, bool& flag) -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate{};
        log.push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "in step" : "outside"));
        co_await WaitUntil([&flag] { return flag; });
        log.push_back("until");
        co_await WaitWhile([&flag] { return flag; });
        log.push_back("while");
    };
    world.Step();  // frame 1
    host->StartCoroutine(r(log, flag));
    // Started between frames, the wait carries frame 1 and is met at the end of frame 2. The
    // fixed-update wait then begins too late for that frame's step.
    world.Step(1, 0.02f);  // frame 2: its fixed step ran before its end
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "end of frame 2");
    // Frame 3 runs a fixed step, which resumes the routine inside it. The WaitUntil that follows
    // is stamped with frame 3, so it is first polled in frame 4.
    world.Step(1, 0.02f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "fixed in step");
    // The flag is still false, so three more frames add nothing to the log.
    world.Step(3);
    EXPECT_EQ(log.size(), 2u);
    flag = true;
    world.Step();
    EXPECT_EQ(log.back(), "until");
    // WaitWhile now holds as long as the flag stays true.
    world.Step(2);
    EXPECT_EQ(log.size(), 3u);
    flag = false;
    world.Step();
    EXPECT_EQ(log.back(), "while");
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    int other = 0;
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    auto good = [](int& n) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        ++n;
    };
    auto b = host->StartCoroutine(bad());
    host->StartCoroutine(good(other));
    // The bad routine comes first in the list and throws in the first frame. The good one needs
    // both frames, so its count shows that the pass went on after the failure.
    world.Step(2);
    EXPECT_TRUE(b->IsFinished());
    EXPECT_EQ(other, 1);
}

TEST_F(Routines, StartedRoutineCanBeAwaited) {
    auto inner = [](std::vector<std::string>& log) -> Routine {
        co_await WaitForSeconds(0.1f);
        log.push_back("inner");
    };
    auto outer = [](Host* h, std::vector<std::string>& log, auto inner) -> Routine {
        // Starts an independent routine rather than a nested one; awaiting the returned handle
        // polls KeepWaiting.
        auto started = h->StartCoroutine(inner(log));
        co_await started;
        log.push_back("outer");
    };
    host->StartCoroutine(outer(host, log, inner));
    // The outer routine is listed before the inner one, so it sees the inner finish one frame
    // later. The advance therefore has to run past 0.1 s.
    world.Advance(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Routines, AWorkerThreadCannotStartOne) {
    bool ran = false;
    auto r = [](bool& ran) -> Routine {
        ran = true;
        co_return;
    };
    std::string error;
    std::thread worker([&] {
        try {
            host->StartCoroutine(r(ran));
        } catch (const InvalidOperationException& e) {
            error = e.what();
        }
    });
    // Joined before the checks, so reading error and ran here does not race with the worker.
    worker.join();
    EXPECT_NE(error.find("main thread"), std::string::npos) << error;
    // Calling r only creates a suspended frame; the start throws before resuming it, so the body
    // never runs.
    EXPECT_FALSE(ran);
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
    // The main thread still starts one.
    host->StartCoroutine(r(ran));
    EXPECT_TRUE(ran);
}

TEST_F(Routines, InactiveComponentCannotStartOne) {
    host->SetEnabled(false);
    auto r = []() -> Routine { co_return; };
    // A refused start gives null, not a handle that is already finished.
    EXPECT_EQ(host->StartCoroutine(r()), nullptr);
}

}  // namespace

namespace {

TEST_F(Routines, AThrowingWaitConditionEndsOnlyItsRoutine) {
    int other = 0;
    auto bad = []() -> Routine {
        // The predicate is not called when the wait begins; it first throws when the next frame
        // polls it.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
    };
    auto good = [](int& n) -> Routine {
        co_await NextFrame{};
        ++n;
    };
    auto b = host->StartCoroutine(bad());
    host->StartCoroutine(good(other));
    world.Step();
    // A failed condition ends the routine as stopped, not as completed.
    EXPECT_TRUE(b->WasStopped());
    // The good routine comes later in the same pass, so its count shows the pass continued.
    EXPECT_EQ(other, 1);
}

}  // namespace
