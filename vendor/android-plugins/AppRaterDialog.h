#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

namespace Vendor::AndroidPlugins {

// The publisher's rating dialog, io.zantry.zantryapprater.AppRater.Show(activity, activity,
// title, message, submit, notNow): five stars, a submit and a later button, drawn over
// everything. It answers the object "ZantryAppRater" by name: OnPositiveButtonClick(stars)
// on submit, OnNeutralButtonClick() on the later button; either closes it.
class AppRaterDialog : public Engine::Component {
public:
    static constexpr const char* kClassName = "io.zantry.zantryapprater.AppRater";
    static constexpr const char* kObjectName = "ZantryAppRaterDialog";
    static constexpr const char* kReceiverName = "ZantryAppRater";
    static constexpr int kStarCount = 5;

    // Where the layout puts things, in canvas units from the centre (the screenshot test
    // reads its colours there).
    static constexpr float kStarY = 20;
    static constexpr float kStarSpacing = 130;
    static constexpr float kButtonY = -200;
    static constexpr float kButtonX = 190;
    static constexpr float kPanelWidth = 860;
    static constexpr float kPanelHeight = 720;

    static void Register();
    // The dialog on screen, or null.
    static AppRaterDialog* Current();

    int selectedStars = 0;
    Engine::UI::Label* title = nullptr;
    Engine::UI::Label* message = nullptr;
    Engine::UI::Button* stars[kStarCount] = {};
    Engine::UI::Button* submitButton = nullptr;
    Engine::UI::Button* notNowButton = nullptr;

    void SelectStars(int count);
    void Submit();
    void NotNow();
    // What a broken native side might send instead of a star count (tests).
    void SubmitRating(const std::string& rating);

    void OnDestroy() override;

private:
    static AppRaterDialog* Create(const std::string& title, const std::string& message,
                                  const std::string& submit, const std::string& notNow);
    void Close();
};

}  // namespace Vendor::AndroidPlugins
