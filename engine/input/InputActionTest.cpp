/*
 * Tests the input actions from the JSON description through to callbacks. Each test gets a fresh
 * asset built from kControls, attaches a Recorder to the actions it watches, enables them, feeds
 * scripted or direct input and steps the world so that the input is processed. The assertions then
 * read the recorded callbacks, their times and the actions' state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Input {
namespace {

// Two maps with four actions and four bindings in all. Only b1 and b2 are in the group "Main". The
// Debug map leaves out some keys, such as "processors" and "isComposite", so the defaults for
// absent keys are used as well.
const char* kControls = R"({
  "version": 1,
  "name": "Controls",
  "maps": [
    {"name": "Touch", "id": "1c5e2a40-0000-4000-8000-000000000001",
     "actions": [
       {"name": "PrimaryPosition", "type": "PassThrough", "id": "a1",
        "expectedControlType": "Vector2", "processors": "", "interactions": "",
        "initialStateCheck": true},
       {"name": "HoldTouch", "type": "PassThrough", "id": "a2",
        "expectedControlType": "Vector2", "processors": "", "interactions": "Hold",
        "initialStateCheck": true},
       {"name": "PrimaryContact", "type": "Button", "id": "a3",
        "expectedControlType": "Button", "processors": "", "interactions": "",
        "initialStateCheck": false}],
     "bindings": [
       {"name": "", "id": "b1", "path": "<Touchscreen>/position", "interactions": "",
        "processors": "", "groups": "Main", "action": "PrimaryPosition",
        "isComposite": false, "isPartOfComposite": false},
       {"name": "", "id": "b2", "path": "<Touchscreen>/position", "interactions": "",
        "processors": "", "groups": "Main", "action": "HoldTouch",
        "isComposite": false, "isPartOfComposite": false},
       {"name": "", "id": "b3", "path": "<Touchscreen>/press", "interactions": "",
        "processors": "", "groups": "", "action": "PrimaryContact",
        "isComposite": false, "isPartOfComposite": false}]},
    {"name": "Debug", "id": "m2",
     "actions": [{"name": "Spacebar", "type": "Button", "id": "a4",
                  "expectedControlType": "Button", "interactions": "",
                  "initialStateCheck": false}],
     "bindings": [{"name": "", "id": "b4", "path": "<Keyboard>/space", "groups": "",
                   "action": "Spacebar"}]}],
  "controlSchemes": [{"name": "Main", "bindingGroup": "Main", "devices": []}]
})";

// Writes down callbacks in the order they arrive; log[i] and contexts[i] belong to the same
// callback. The handlers capture this, so a recorder must stay in place while its actions can
// still fire.
struct Recorder {
    std::vector<std::string> log;
    std::vector<InputAction::CallbackContext> contexts;
    void Attach(InputAction* a) {
        a->started += [this](const InputAction::CallbackContext& c) { Note("started", c); };
        a->performed += [this](const InputAction::CallbackContext& c) { Note("performed", c); };
        a->canceled += [this](const InputAction::CallbackContext& c) { Note("canceled", c); };
    }
    void Note(const char* what, const InputAction::CallbackContext& c) {
        // Gives entries such as "PrimaryContact:started", so one recorder can follow several
        // actions.
        log.push_back(c.action->name() + ":" + what);
        contexts.push_back(c);
    }
    int Count(const std::string& entry) const {
        int n = 0;
        // The comparison adds 1 for an equal entry and 0 otherwise.
        for (const auto& l : log) n += l == entry;
        return n;
    }
};

class InputActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterInputHooks();
        asset = InputActionAsset::FromJson(kControls);
    }
    void TearDown() override {
        // The asset goes before the input system is reset. The world outlives both, because
        // fixture members are destroyed after TearDown.
        asset.reset();
        InputSystem::Reset();
    }
    Testing::TestWorld world;
    std::unique_ptr<InputActionAsset> asset;
};

TEST_F(InputActionTest, DescriptionBuildsMapsActionsAndSchemes) {
    EXPECT_EQ(asset->name, "Controls");
    ASSERT_NE(asset->FindActionMap("Touch", true), nullptr);
    EXPECT_EQ(asset->FindActionMap("touch"), asset->FindActionMap("Touch"));
    EXPECT_THROW(asset->FindActionMap("Missing", true), ArgumentException);
    EXPECT_EQ(asset->FindActionMap("Missing"), nullptr);
    InputAction* contact = asset->FindAction("Touch/PrimaryContact", true);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->type(), InputActionType::Button);
    // The same action is reached by its id, without naming the map.
    EXPECT_EQ(asset->FindAction("a3"), contact);
    EXPECT_THROW(asset->FindActionMap("Touch")->FindAction("Nope", true), ArgumentException);
    EXPECT_TRUE(asset->Contains(contact));
    EXPECT_EQ(asset->actions().size(), 4u);
    EXPECT_EQ(asset->bindings().size(), 4u);
    EXPECT_EQ(asset->FindControlSchemeIndex("Main"), 0);
    EXPECT_EQ(asset->FindControlSchemeIndex("Other"), -1);
    EXPECT_TRUE(asset->FindAction("HoldTouch")->wantsInitialStateCheck());
    EXPECT_EQ(asset->FindAction("HoldTouch")->interactions(), "Hold");

    InputAction* found = nullptr;
    // b1 is the first binding in "Main", hence index 0.
    EXPECT_EQ(asset->FindBinding(InputBinding::MaskByGroup("Main"), found), 0);
    EXPECT_EQ(found, asset->FindAction("PrimaryPosition"));
    InputBinding byPath;
    byPath.path = "<Keyboard>/space";
    // Touch holds bindings 0 to 2, so the first one of Debug is 3. The mask sets only a path, and
    // its empty fields are ignored.
    EXPECT_EQ(asset->FindBinding(byPath, found), 3);
    EXPECT_EQ(found, asset->FindAction("Spacebar"));
    EXPECT_EQ(asset->FindBinding(InputBinding::MaskByGroup("Nobody"), found), -1);
    // found still held Spacebar from the search before, so this shows that a miss clears it.
    EXPECT_EQ(found, nullptr);
}

TEST_F(InputActionTest, MalformedDescriptionsAreRejected) {
    // The four cases fail at different points: the parser, the test for an object, ParseType, and
    // the check of a binding's action against a map that has none.
    EXPECT_THROW(InputActionAsset::FromJson("{not json"), ArgumentException);
    EXPECT_THROW(InputActionAsset::FromJson("[]"), ArgumentException);
    EXPECT_THROW(InputActionAsset::FromJson(
                     R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Sideways"}]}]})"),
                 ArgumentException);
    EXPECT_THROW(InputActionAsset::FromJson(
                     R"({"maps":[{"name":"M","actions":[],"bindings":[{"action":"Ghost"}]}]})"),
                 ArgumentException);
}

TEST_F(InputActionTest, ContactStartsOnPressAndCancelsOnReleaseWithEventTimes) {
    Recorder r;
    r.Attach(asset->FindAction("PrimaryContact"));
    InputAction* position = asset->FindAction("PrimaryPosition");
    r.Attach(position);
    asset->Enable();
    world.Step(2);  // nothing is touching: no callbacks
    EXPECT_TRUE(r.log.empty());

    // Taken before the swipe is queued and the world steps, so it is the time the press should
    // carry.
    const double t0 = world.clock().Now();
    ScriptedInput::Swipe({100, 100}, {100, 500}, 0.2f);
    world.Step();
    ASSERT_GE(r.log.size(), 2u);
    EXPECT_EQ(r.Count("PrimaryContact:started"), 1);
    EXPECT_EQ(r.Count("PrimaryContact:performed"), 1);
    for (const auto& c : r.contexts) {
        if (c.action->name() == "PrimaryContact") {
            // The callbacks report the time of the press itself, not the later time at which the
            // step has ended.
            EXPECT_NEAR(c.startTime, t0, 1e-9);
            EXPECT_NEAR(c.time, t0, 1e-9);
        }
    }
    EXPECT_EQ(r.Count("PrimaryPosition:performed"), 1);
    EXPECT_EQ(position->ReadValue<Vector2>(), Vector2(100, 100));

    // Longer than the 0.2 second swipe, so the release falls inside this stretch.
    world.Advance(0.3f);
    EXPECT_EQ(r.Count("PrimaryContact:canceled"), 1);
    EXPECT_EQ(r.Count("PrimaryContact:started"), 1);
    EXPECT_EQ(r.Count("PrimaryPosition:canceled"), 0) << "pass-through never cancels";
    // Only a lower bound, since the number of moves reported depends on how many steps the swipe
    // spans.
    EXPECT_GT(r.Count("PrimaryPosition:performed"), 5);
    EXPECT_EQ(position->ReadValue<Vector2>(), Vector2(100, 500));
    for (const auto& c : r.contexts) {
        if (c.action->name() == "PrimaryContact" && c.canceled()) {
            // The tolerance is wider than above because 0.2f is about 3e-9 larger than 0.2, which
            // alone would exceed 1e-9.
            EXPECT_NEAR(c.time, t0 + 0.2, 1e-6);
        }
    }
}

TEST_F(InputActionTest, HoldStartsAtContactPerformsAfterItsDurationAndCancelsAtRelease) {
    Recorder r;
    r.Attach(asset->FindAction("HoldTouch"));
    asset->Enable();

    // A short tap: started and canceled, never performed.
    ScriptedInput::Tap({300, 300}, 0, 0.1f);
    // The finger is down for 0.1 seconds, and the wait runs past the release so that the cancel is
    // logged too.
    world.Advance(0.3f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"HoldTouch:started", "HoldTouch:canceled"}));

    r.log.clear();
    InputFeed::PointerDown(0, {300, 300});
    // Together with the next wait this brackets the hold time: not yet performed after 0.3
    // seconds, performed by 0.5.
    world.Advance(0.3f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"HoldTouch:started"}));
    world.Advance(0.2f);
    EXPECT_EQ(r.Count("HoldTouch:performed"), 1);
    InputFeed::PointerUp(0, {300, 300});
    world.Step();
    // A release ends the action with canceled even after it has performed.
    EXPECT_EQ(r.log.back(), "HoldTouch:canceled");
}

TEST_F(InputActionTest, DisablingAnActionInProgressCancelsItAndSilencesIt) {
    Recorder r;
    InputAction* space = asset->FindAction("Debug/Spacebar");
    r.Attach(space);
    // Enabling one map leaves the other off, which the two checks below confirm.
    asset->FindActionMap("Debug")->Enable();
    EXPECT_TRUE(asset->FindActionMap("Debug")->enabled());
    EXPECT_FALSE(asset->FindActionMap("Touch")->enabled());
    InputFeed::KeyDown(Key::Space);
    world.Step();
    EXPECT_TRUE(space->IsPressed());
    EXPECT_TRUE(space->WasPressedThisFrame());
    EXPECT_EQ(space->phase(), InputActionPhase::Performed);
    // Disables the whole asset while the key is still down; the cancel must come from this call,
    // as no step follows before the check.
    asset->Disable();
    EXPECT_EQ(r.log.back(), "Spacebar:canceled");
    EXPECT_EQ(space->phase(), InputActionPhase::Disabled);
    const size_t before = r.log.size();
    // A release and a new press while disabled must leave the log as long as it was.
    InputFeed::KeyUp(Key::Space);
    InputFeed::KeyDown(Key::Space);
    world.Step(3);
    EXPECT_EQ(r.log.size(), before);
}

TEST_F(InputActionTest, ButtonHeldAtEnableWaitsForTheNextPress) {
    Recorder r;
    r.Attach(asset->FindAction("PrimaryContact"));
    InputFeed::PointerDown(0, {5, 5});
    // Lets the press be processed before the action is enabled, so the button is already down at
    // that point.
    world.Step();
    asset->Enable();
    world.Step(2);
    EXPECT_TRUE(r.log.empty());
    InputFeed::PointerUp(0, {5, 5});
    world.Step();
    EXPECT_TRUE(r.log.empty()) << "a release of a press it never saw is not reported";
    // Once the button has been up, a new press is reported as usual.
    InputFeed::PointerDown(0, {5, 5});
    world.Step();
    EXPECT_EQ(r.Count("PrimaryContact:started"), 1);
}

TEST_F(InputActionTest, BindingMaskAndDeviceListLimitTheBindingsInUse) {
    Recorder r;
    r.Attach(asset->FindAction("PrimaryContact"));
    r.Attach(asset->FindAction("Spacebar"));
    // PrimaryContact is bound to "<Touchscreen>/press" and drops out; "<Keyboard>/space" resolves
    // to the listed device and stays in use.
    asset->devices = std::vector<std::string>{"Keyboard"};
    asset->Enable();
    InputFeed::PointerDown(0, {5, 5});
    InputFeed::KeyDown(Key::Space);
    world.Step();
    EXPECT_EQ(r.Count("PrimaryContact:started"), 0);
    EXPECT_EQ(r.Count("Spacebar:started"), 1);
}

}  // namespace
}  // namespace Engine::Input
