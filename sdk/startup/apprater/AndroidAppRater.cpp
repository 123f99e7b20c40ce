/*
 * Puts a native Android star dialog behind the rate-prompt library's alert interface. On a device,
 * Awake registers this object as the library's alert; the library then calls Show, and the dialog
 * replies with named messages that OnNativeMessage hands to the matching handler. A button answer
 * becomes a positive, neutral or negative verdict for the library, after which the dismiss
 * callback runs. AppRater's Awake has to run first, because registration goes through its enabled
 * switch.
 */
#include "sdk/startup/apprater/AndroidAppRater.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/core/diagnostics/AppRaterLogger.h"
#include "sdk/startup/apprater/AppRater.h"

namespace Zantry::Moxel {

namespace {
using Core::Diagnostics::AppRaterLogger;
using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaObject;
using Vendor::RatePrompt::RateBox;
constexpr const char* kTag = "AndroidAppRater";
constexpr int kStoreRating = 4;

// Succeeds only if the whole text is one decimal int32: "4" passes, while "", " 4", "4x" and "4.5"
// fail, because from_chars skips no blanks and ptr must reach the end.
bool ParseRating(const std::string& text, int32_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}
}  // namespace

void AndroidAppRater::Awake() {
    // Messages from the dialog are routed by object name; without this rename they would be
    // dropped.
    gameObject()->name = kObjectName;
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android &&
        !Engine::Application::isEditor()) {
        AppRaterLogger::Main().InfoTag(kTag, "Setting Android's AppRater custom alert");
        AppRater::SetCustomAlert(this);
        // SetCustomAlert does nothing while the rater is disabled, so the result is read back from
        // the library.
        registered_ = RateBox::Instance().CustomAlert() == this;
    }
}

// Clears the library's pointer only while it still names this object, so an alert set later by
// someone else stays in place.
void AndroidAppRater::OnDestroy() {
    // The library keeps a plain pointer to its alert.
    if (registered_ && RateBox::Instance().CustomAlert() == this)
        RateBox::Instance().SetCustomAlert(nullptr);
    registered_ = false;
}

// The library's texts are ignored: the dialog gets its own wording, with the product name in the
// title.
void AndroidAppRater::Show(const Vendor::RatePrompt::RateBoxTexts&) {
    AppRaterLogger::Main().InfoTag(kTag, "Showing rate pop up.");
    try {
        const AndroidJavaObject activity =
            AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaClass(kDialogClassName)
            .CallStatic("Show", activity, activity,
                        "Enjoying " + Engine::Application::productName() + "?",
                        std::string("Tap a star to rate it on the store."), std::string("Submit"),
                        std::string("Not Now"));
    } catch (const Engine::Android::AndroidJavaException& e) {
        AppRaterLogger::Main().ErrorTag(kTag, std::string("Rate pop up failed: ") + e.what());
        // After a failed call no answer can be expected, so the dismiss callback runs here.
        Dismiss();
    }
}

void AndroidAppRater::SetOnDismiss(std::function<void()> onDismiss) {
    onDismiss_ = std::move(onDismiss);
}

// Sends nothing to the native dialog; it only runs the callback, if one is set.
void AndroidAppRater::Dismiss() {
    AppRaterLogger::Main().InfoTag(kTag, "Dismissing rate pop up.");
    if (onDismiss_) onDismiss_();
}

std::string AndroidAppRater::SupportMailUrl() const {
    return "mailto:" + supportEmail + "?subject=" + Engine::Application::productName() +
           "%20Issue&body=Tell%20us%20what%20you%20didn't%20like%20:%20";
}

void AndroidAppRater::OnPositiveButtonClick(const std::string& ratingString) {
    int32_t stars = 0;
    if (!ParseRating(ratingString, stars)) {
        // A rating we cannot read must not leave the dialog up: take it as "later".
        AppRaterLogger::Main().WarnTag(kTag,
                                       "OnPositiveButtonClick: not a rating: " + ratingString);
        RateBox::Instance().RateNeutral();
        Dismiss();
        return;
    }
    AppRaterLogger::Main().InfoTag(kTag, "OnPositiveButtonClick: " + std::to_string(stars));
    // With the limit at 4, a 4 counts as positive, while a 3 counts as negative and also opens the
    // support mail.
    if (stars >= kStoreRating) {
        RateBox::Instance().RatePositive();
    } else {
        RateBox::Instance().RateNegative();
        Engine::Application::OpenURL(SupportMailUrl());
    }
    Dismiss();
}

void AndroidAppRater::OnNeutralButtonClick() {
    AppRaterLogger::Main().InfoTag(kTag, "OnNeutralButtonClick");
    RateBox::Instance().RateNeutral();
    Dismiss();
}

void AndroidAppRater::HandleEvent(const std::string& eventName, const std::string& value) {
    AppRaterLogger::Main().InfoTag(kTag, "Native event : " + eventName + " -> " + value);
}

// Returns false for an unknown method name, so the caller can tell that nothing handled it.
bool AndroidAppRater::OnNativeMessage(const std::string& method,
                                      const std::vector<std::string>& args) {
    // A missing argument reads as an empty string, so a positive click without a rating fails
    // ParseRating and counts as "later".
    const auto arg = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
    if (method == "OnPositiveButtonClick") {
        OnPositiveButtonClick(arg(0));
    } else if (method == "OnNeutralButtonClick") {
        OnNeutralButtonClick();
    } else if (method == "HandleEvent") {
        HandleEvent(arg(0), arg(1));
    } else {
        return false;
    }
    return true;
}

}  // namespace Zantry::Moxel
