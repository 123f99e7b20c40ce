// The app rater over the rate-prompt stand-in and the Android star dialog: when it asks for
// the prompt, what each answer does, and the switch in the settings.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/NativeMessages.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Label.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/apprater/AndroidAppRater.h"
#include "sdk/startup/apprater/AppRater.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/android-plugins/AppRaterDialog.h"
#include "vendor/rate-prompt/RateBox.h"

namespace Zantry::Moxel {
namespace {

using Vendor::AndroidPlugins::AppRaterDialog;
using Vendor::RatePrompt::RateBox;
// A fixed start for the fake clock, in seconds, so that delays and cooldowns can be tested to the
// exact second.
constexpr int64_t kStart = 1700000000;

// A fresh process with the rater's object built as the host's template builds it.
class RaterScope {
public:
    // The order matters: the resource root, the settings file and the cleared caches have to be in
    // place before the components are added, because AppRater's Awake reads the switch from them.
    // The old root is saved first, for the destructor to restore.
    explicit RaterScope(bool enabled = true) : previousRoot_(Engine::Resources::root()) {
        Engine::Resources::SetRoot(resources_.path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(resources_.path() + "/ZantrySettings.json")
            << R"({"AndroidAppRaterEnabled": )" << (enabled ? "true" : "false") << "}";
        // Without this, the switch cached by an earlier scope would decide whether this rater is
        // enabled.
        ZantrySettings::ResetCache();
        Internal::Analytics::AnalyticsManager::Internal::Reset();
        Engine::Android::AndroidSettings::Reset();
        Engine::Android::AndroidRuntime::Register();
        Vendor::AndroidPlugins::AppRaterDialog::Register();
        // The product name set here turns up in the dialog's title and in the mail's subject,
        // which the tests compare.
        Engine::Application::SetIdentity("com.zantry.bowling", "1.0", "Bowl Stars", "Zantry");
        RateBox::Instance().Reset();
        // The lambda captures this, so the destructor has to take the clock back before the scope
        // is gone.
        RateBox::SetClock([this] { return now; });
        AppRater::ResetForTests();
        env_.AddDiagnostics({});

        object = Engine::GameObject::Create("AppRater");
        // AppRater is added before the alert: its Awake sets the switch that the alert's
        // registration depends on.
        rater = object->AddComponent<AppRater>();
        alert = object->AddComponent<AndroidAppRater>();
        alert->supportEmail = "help@example.org";
        // This step gives Start its turn to subscribe, so a test can raise the game event straight
        // away.
        world.Step();
    }
    // Clears what would outlive the scope: the open dialog, the library's singleton and hooks, and
    // the rater's static state. The body runs before the members are destroyed, so the world still
    // exists when the dialog's object is destroyed in it.
    ~RaterScope() {
        if (AppRaterDialog* d = AppRaterDialog::Current())
            Engine::Object::DestroyImmediate(d->gameObject());
        RateBox::Instance().Reset();
        RateBox::SetClock(nullptr);
        RateBox::SetInternetCheck(nullptr);
        AppRater::ResetForTests();
        ZantrySettings::ResetCache();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::MainThreadContext::Clear();
        Engine::Android::AndroidRuntime::WaitForPendingWrites();
    }

    // By default there is no delay and the cooldown is one day, so the prompt can appear at once
    // but not return after "later".
    void Init(int minimumGames, int delay = 0, int cooldown = 86400) {
        AppRater::Initialize("123456", "com.zantry.bowling", delay, cooldown, minimumGames);
    }
    // Lets answers sent by name arrive, and a frame pass.
    void Deliver() {
        // Draining comes first, so the frame that follows already sees what an answer changed.
        Engine::MainThreadContext::Drain();
        world.Step();
    }
    size_t LogCount(const std::string& part) { return env_.engineLog->Count(part); }
    int LogIndex(const std::string& part) { return env_.engineLog->IndexOf(part); }

    Engine::Testing::TestWorld world;
    // Tests move this by hand; it is separate from the world's own time, which Advance moves.
    int64_t now = kStart;
    Engine::GameObject* object = nullptr;
    AppRater* rater = nullptr;
    AndroidAppRater* alert = nullptr;

private:
    std::string previousRoot_;
    Engine::Testing::TempDir resources_;
    Core::Testing::SdkCoreTestEnvironment env_;
};

TEST(AppRater, AsksAtTheMinimumGameAndLaterOnlyOnAHighScore) {
    struct Case {
        int minimum;
        int games;
        bool highScore;
        bool asked;
    };
    // With a minimum of 5, the rows cover the games before, at and after it, with and without a
    // high score. The rows with a minimum of 0 show that the trigger is off, even for a high score
    // at game 7.
    const std::vector<Case> cases = {
        {5, 4, false, false}, {5, 4, true, false}, {5, 5, false, true}, {5, 5, true, true},
        {5, 6, false, false}, {5, 6, true, true},  {1, 1, false, true}, {0, 1, true, false},
        {0, 0, false, false}, {0, 7, true, false},
    };
    for (const Case& c : cases) {
        // A new scope for each row, so a prompt shown for one row cannot affect the next.
        RaterScope s;
        s.Init(c.minimum);
        // Raising the event instead of calling OnGamePlayed also covers the subscription made in
        // Start.
        Internal::Analytics::AnalyticsManager::OnGamePlayed().Invoke(c.games, c.highScore);
        EXPECT_EQ(AppRaterDialog::Current() != nullptr, c.asked)
            << "minimum " << c.minimum << ", game " << c.games << ", high score " << c.highScore;
    }
}

TEST(AppRater, ShowsThePublishersDialogWithTheGamesName) {
    RaterScope s;
    s.Init(5);
    // The object was created as "AppRater", so this name proves that the alert's Awake renamed it.
    EXPECT_EQ(s.object->name, "ZantryAppRater");
    EXPECT_EQ(s.LogCount("Setting Android's AppRater custom alert"), 1u);
    EXPECT_EQ(s.LogCount("Initializing AppRater-RateBox"), 1u);
    const auto& box = RateBox::Instance();
    // The link carries the second id that Init passes, not the "123456" meant for the other store.
    EXPECT_EQ(box.StoreUrl(), "https://play.google.com/store/apps/details?id=com.zantry.bowling");
    EXPECT_EQ(box.Texts().title, "Like the game?");
    EXPECT_EQ(box.Texts().message, "Please take a moment to rate us.");
    EXPECT_EQ(box.Texts().rateButton, "Rate");
    EXPECT_EQ(box.Texts().postponeButton, "Later");
    EXPECT_EQ(box.Texts().rejectButton, "");
    EXPECT_TRUE(box.Conditions().requireInternetConnection);
    EXPECT_EQ(box.Conditions().postponeCooldownInSeconds, 86400);

    // With both delays at 0 the conditions are met at once, without moving the clock.
    AppRater::TryToShow();
    AppRaterDialog* dialog = AppRaterDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(s.LogCount("Showing rate pop up."), 1u);
    EXPECT_EQ(dialog->title->text, "Enjoying Bowl Stars?");
    // This is the dialog's own wording, not the message configured in the library's texts checked
    // above.
    EXPECT_EQ(dialog->message->text, "Tap a star to rate it on the store.");
}

TEST(AppRater, StarsLeadToTheStoreOrToASupportMail) {
    const std::string store = "Application.OpenURL: https://play.google.com/store/apps/details?id=";
    // The address comes from the scope's supportEmail, and the product name goes into the subject
    // as it is, with its space.
    const std::string mail =
        "Application.OpenURL: mailto:help@example.org?subject=Bowl Stars%20Issue&body=Tell%20us";
    struct Case {
        int stars;
        bool toStore;
    };
    // 3 and 4 lie on either side of the limit; 1 and 5 are the ends of the scale.
    for (const Case& c : std::vector<Case>{{1, false}, {3, false}, {4, true}, {5, true}}) {
        RaterScope s;
        s.Init(5);
        AppRater::ForceShow();
        ASSERT_NE(AppRaterDialog::Current(), nullptr);
        AppRaterDialog::Current()->SelectStars(c.stars);
        AppRaterDialog::Current()->Submit();
        // The answer travels as a queued message, so its effects can be checked only after this
        // call.
        s.Deliver();
        EXPECT_EQ(s.LogCount("OnPositiveButtonClick: " + std::to_string(c.stars)), 1u);
        EXPECT_EQ(s.LogCount(store), c.toStore ? 1u : 0u) << c.stars;
        EXPECT_EQ(s.LogCount(mail), c.toStore ? 0u : 1u) << c.stars;
        EXPECT_EQ(s.LogCount("Dismissing rate pop up."), 1u);
        EXPECT_EQ(AppRaterDialog::Current(), nullptr);
        // An answer, either way: the prompt does not come back.
        EXPECT_FALSE(RateBox::Instance().CheckConditionsAreMet());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateBox::kAnsweredKey), 1);
    }
}

TEST(AppRater, LaterPostponesForTheCooldown) {
    RaterScope s;
    s.Init(5, 0, 100);
    AppRater::TryToShow();
    ASSERT_NE(AppRaterDialog::Current(), nullptr);
    AppRaterDialog::Current()->NotNow();
    s.Deliver();
    EXPECT_LT(s.LogIndex("OnNeutralButtonClick"), s.LogIndex("Dismissing rate pop up."));
    // The order check above would also pass if the neutral line were missing and its index
    // negative; this rules that out.
    EXPECT_GE(s.LogIndex("OnNeutralButtonClick"), 0);

    // At 99 of the 100 seconds the prompt is still held back. One more second makes exactly 100,
    // which is enough, so the cooldown's limit is inclusive.
    s.now += 99;
    AppRater::TryToShow();
    EXPECT_EQ(AppRaterDialog::Current(), nullptr);
    s.now += 1;
    AppRater::TryToShow();
    EXPECT_NE(AppRaterDialog::Current(), nullptr);
}

TEST(AppRater, ARatingThatIsNoNumberIsTakenAsLater) {
    // The texts fail for different reasons: "" and "four" hold no leading digit, " 4" starts with
    // a blank, and "4.5" and "4x" leave characters after the 4.
    for (const std::string rating : {"", "four", "4.5", " 4", "4x"}) {
        RaterScope s;
        s.Init(5, 0, 100);
        AppRater::ForceShow();
        ASSERT_NE(AppRaterDialog::Current(), nullptr);
        // Sends the text as it is, which SelectStars cannot do because it takes a number.
        AppRaterDialog::Current()->SubmitRating(rating);
        s.Deliver();
        EXPECT_EQ(s.LogCount("OnPositiveButtonClick: not a rating"), 1u) << rating;
        EXPECT_EQ(s.LogCount("Dismissing rate pop up."), 1u) << rating;
        // Neither the store nor the support mail opens, since the rating counts as neither high
        // nor low.
        EXPECT_EQ(s.LogCount("Application.OpenURL"), 0u) << rating;
        EXPECT_FALSE(RateBox::Instance().IsShowing());
        // Postponed, not answered.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateBox::kAnsweredKey), 0);
        EXPECT_FALSE(Engine::PlayerPrefs::GetString(RateBox::kPostponeTimeKey).empty());
    }
}

TEST(AppRater, ForceShowIgnoresDelaysAndCooldownButNotTheSwitch) {
    {
        RaterScope s;
        // Both delays are 600 seconds and no time passes, so only ForceShow can open the dialog.
        s.Init(5, 600, 86400);
        AppRater::TryToShow();
        EXPECT_EQ(AppRaterDialog::Current(), nullptr) << "launch and install delays not met";
        AppRater::ForceShow();
        ASSERT_NE(AppRaterDialog::Current(), nullptr);
        // This starts the cooldown, and the second ForceShow follows with the clock unmoved.
        AppRaterDialog::Current()->NotNow();
        s.Deliver();
        AppRater::ForceShow();
        EXPECT_NE(AppRaterDialog::Current(), nullptr) << "cooldown ignored";
    }
    {
        // With the switch off, Awake deactivates the object and Init returns before it reaches the
        // library.
        RaterScope s(false);
        s.Init(5);
        EXPECT_FALSE(s.object->activeSelf());
        EXPECT_FALSE(AppRater::IsEnabled());
        AppRater::ForceShow();
        AppRater::TryToShow();
        // The minimum is still 0 because Init stored nothing, so this call stops at the minimum
        // check before it reaches TryToShow.
        AppRater::OnGamePlayed(5, true);
        EXPECT_EQ(AppRaterDialog::Current(), nullptr);
        EXPECT_FALSE(RateBox::Instance().IsInitialized());
        EXPECT_EQ(s.LogCount("Initializing AppRater-RateBox"), 0u);
    }
}

TEST(AppRater, DelaysAndTheInternetGateThePrompt) {
    RaterScope s;
    s.Init(5, 60, 86400);
    // Moves only the library's clock: 61 seconds exceed the install delay of 60, while the launch
    // delay still holds.
    s.now += 61;  // installed long enough ago
    AppRater::TryToShow();
    EXPECT_EQ(AppRaterDialog::Current(), nullptr) << "just launched";
    // Advancing the world meets the launch delay too, which leaves the connection as the only
    // condition that can fail.
    s.world.Advance(61);
    RateBox::SetInternetCheck([] { return false; });
    AppRater::TryToShow();
    EXPECT_EQ(AppRaterDialog::Current(), nullptr) << "offline";
    RateBox::SetInternetCheck(nullptr);
    AppRater::TryToShow();
    EXPECT_NE(AppRaterDialog::Current(), nullptr);
}

TEST(AppRater, TheDialogsEventsAreLoggedAndAnswersWithoutTheRaterDropped) {
    RaterScope s;
    s.Init(5);
    // Sending by object name covers the whole route: the lookup of the renamed object,
    // OnNativeMessage and HandleEvent.
    Engine::Android::NativeMessages::Send("ZantryAppRater", "HandleEvent", {"shown", "1"});
    s.Deliver();
    EXPECT_EQ(s.LogCount("Native event : shown -> 1"), 1u);
    AppRater::ForceShow();
    ASSERT_NE(AppRaterDialog::Current(), nullptr);
    // OnDestroy takes the alert out of the library, but the dialog has its own object and stays
    // open, so it can still send an answer that finds no receiver.
    Engine::Object::DestroyImmediate(s.object);
    AppRaterDialog::Current()->NotNow();
    s.Deliver();
    EXPECT_EQ(s.LogCount("dropped: no object named ZantryAppRater"), 1u);
    EXPECT_EQ(RateBox::Instance().CustomAlert(), nullptr) << "the alert left the library";
}

}  // namespace
}  // namespace Zantry::Moxel
