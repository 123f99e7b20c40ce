#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/android/NativeMessages.h"
#include "engine/core/Component.h"
#include "vendor/rate-prompt/RateBox.h"

namespace Zantry::Moxel {

// The rate prompt on Android: the publisher's native star dialog, used by the rate-prompt
// library as its alert. The dialog answers this object by its name.
class AndroidAppRater : public Engine::Component,
                        public Vendor::RatePrompt::IAlertAdapter,
                        public Engine::Android::INativeMessageReceiver {
public:
    static constexpr const char* kObjectName = "ZantryAppRater";
    static constexpr const char* kDialogClassName = "io.zantry.zantryapprater.AppRater";

    // Designer value: where a disappointed player's mail goes.
    std::string supportEmail;

    void Awake() override;
    void OnDestroy() override;

    // The library's alert.
    void Show(const Vendor::RatePrompt::RateBoxTexts& texts) override;
    void SetOnDismiss(std::function<void()> onDismiss) override;
    void Dismiss() override;

    // The dialog's answers.
    void OnPositiveButtonClick(const std::string& ratingString);
    void OnNeutralButtonClick();
    void HandleEvent(const std::string& eventName, const std::string& value);

    bool OnNativeMessage(const std::string& method, const std::vector<std::string>& args) override;

    // The mail link offered for a low rating.
    std::string SupportMailUrl() const;

private:
    std::function<void()> onDismiss_;
    bool registered_ = false;
};

}  // namespace Zantry::Moxel
