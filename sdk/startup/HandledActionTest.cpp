/*
 * Checks how the two subscriber lists behave when a subscriber changes the list or throws.
 * HandledAction is run directly and its failures are followed into both the log and a fake crash
 * reporter, while IsolatedSubscribers is run over an engine event and checked in the log alone.
 */
#include "sdk/startup/HandledAction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/startup/IsolatedSubscribers.h"
#include "sdk/startup/testing/StartupTestSupport.h"

namespace Zantry::Moxel {
namespace {

using Testing::FakeCrashReport;
using Testing::Trace;

// The constructor installs a factory that gives the fake crash reporter the shared trace, so a
// test can compare the calls it received as plain text. The factory captures this and reads trace
// when it is called.
class HandledActionTest : public ::testing::Test {
protected:
    HandledActionTest() {
        ZantryMoxelCore::Internal::SetCrashReportCandidates(
            {[this] { return std::make_unique<FakeCrashReport>(trace); }});
    }
    Testing::StartupProcess process;
    Testing::SharedTrace trace = std::make_shared<Trace>();
    HandledAction<int> action{"ZantryMoxelBehaviour"};
};

TEST_F(HandledActionTest, RunsEachSubscriberOnceInOrderOverASnapshot) {
    std::vector<std::string> calls;
    // Named handlers, because Remove and the duplicate check compare handlers: the same object has
    // to be passed each time for a match.
    HandledAction<int>::Handler late([&](const int&) { calls.push_back("late"); });
    HandledAction<int>::Handler second(
        [&](const int& v) { calls.push_back("second " + std::to_string(v)); });
    action.Add([&](const int& v) {
        calls.push_back("first " + std::to_string(v));
        action.Remove(second);  // still runs in this pass
        action.Add(late);       // runs from the next pass on
    });
    action.Add(second);
    action.Add(second);  // kept once
    // The snapshot is {first, second}, so second runs although first has just removed it. The list
    // left behind is {first, late}.
    action.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7"}));
    calls.clear();
    // In this pass first tries both changes again to no effect: second is no longer in the list
    // and late is already there.
    action.Invoke(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "late"}));
    action.Clear();
    action.Invoke(9);
    // calls was not emptied after the pass with 8, so the two entries are that pass's, and the
    // cleared list added none.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(HandledActionTest, AThrowingSubscriberIsLoggedWithTheTagAndSentToCrashReporting) {
    int after = 0;
    action.Add([](const int&) { throw std::runtime_error("subscriber failed"); });
    // An int is not a std::exception, so it lands in the catch-all, which passes null. That is
    // where "unknown exception" in the trace comes from.
    action.Add([](const int&) { throw 42; });
    action.Add([&](const int&) { ++after; });
    action.Invoke(1);
    EXPECT_EQ(after, 1);
    const auto lines = process.log().Lines();
    const int at = process.LogIndex("[ZantryMoxelBehaviour] Exception caught: ");
    // Stops the test if the line is missing, since at is used as an index next.
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at].type, Engine::LogType::Error);
    EXPECT_NE(lines[at].text.find("subscriber failed"), std::string::npos);
    EXPECT_EQ(process.LogCount("[ZantryMoxelBehaviour] Exception caught: "), 2u);
    EXPECT_EQ(*trace, (Trace{"CrashReport.LogException(subscriber failed)",
                             "CrashReport.LogException(unknown exception)"}));
}

TEST_F(HandledActionTest, IsolatedSubscribersLogTheExceptionAloneAndGoOn) {
    Engine::Event<> deleted;
    int after = 0;
    deleted.Add([] { throw std::runtime_error("partner unreachable"); });
    deleted.Add([&] { ++after; });
    IsolatedSubscribers::Invoke(deleted);
    EXPECT_EQ(after, 1);
    const int at = process.LogIndex("partner unreachable");
    ASSERT_GE(at, 0);
    // The level is Exception here, where HandledAction logs its tagged line at Error.
    EXPECT_EQ(process.log().Lines()[at].type, Engine::LogType::Exception);
}

}  // namespace
}  // namespace Zantry::Moxel
