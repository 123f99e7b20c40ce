#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vendor::Quav {

// A full-screen ad of the plug-in stand-in, drawn with the engine's UI above the game. Like
// the ad activity it stands for, it takes the screen: the game loses the focus and stands
// still until the card goes. A rewarded card counts down in real time; closing it before
// the end earns nothing. Main thread only.
class QuavAdCard : public Engine::Component {
public:
    static constexpr const char* kObjectName = "QuavAdCard";

    struct Content {
        bool rewarded = false;
        std::string adId;
        std::string creativeId;
        float rewardCountdownSeconds = 0;
    };
    using Clicked = std::function<void()>;
    using Closed = std::function<void(bool rewardEarned)>;

    // A new card on top of everything, kept across scene loads.
    static QuavAdCard* Present(const Content& content, Clicked onClicked, Closed onClosed);
    // The card on screen, if any.
    static QuavAdCard* Current();

    // The player's two actions (also what the card's buttons do).
    void Click();
    void Close();

    bool rewardEarned() const { return rewardEarned_; }

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> countdownLabel;  // rewarded only
    Engine::Ref<Engine::UI::Button> adButton;
    Engine::Ref<Engine::UI::Button> closeButton;

    void Update() override;
    void OnDestroy() override;

private:
    void TakeScreen();
    void GiveScreenBack();

    Clicked onClicked_;
    Closed onClosed_;
    float remaining_ = 0;
    bool rewarded_ = false;
    bool rewardEarned_ = false;
    bool closed_ = false;
    bool holdsScreen_ = false;
    float prevTimeScale_ = 1;
};

}  // namespace Vendor::Quav
