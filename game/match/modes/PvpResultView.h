#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/modes/PvpResultData.h"

namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine::UI
class PvpPlayerCardView;

// The duel's result screen: victory or defeat, both scores, the coins and trophies won,
// and the claim, rematch and continue buttons.
class PvpResultView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::GameObject> _victoryLogo;
    Engine::Ref<Engine::GameObject> _defeatLogo;
    Engine::Ref<Engine::GameObject> _glow;
    Engine::Ref<PvpPlayerCardView> _localCard;
    Engine::Ref<PvpPlayerCardView> _rivalCard;
    Engine::Ref<Engine::UI::Label> _coinsText;
    Engine::Ref<Engine::UI::Label> _trophiesText;
    Engine::Ref<Engine::UI::Button> _claimButton;
    Engine::Ref<Engine::UI::Label> _claimLabel;
    Engine::Ref<Engine::UI::Button> _rematchButton;
    Engine::Ref<Engine::UI::Button> _continueButton;
    std::function<void()> _onClaim;
    std::function<void()> _onRematch;
    std::function<void()> _onContinue;

    void Awake() override;
    void OnDestroy() override;

    void Show(const PvpResultData& data, std::function<void()> onClaim,
              std::function<void()> onRematch, std::function<void()> onContinue);
    void SetButtonsInteractable(bool isInteractable);
    void SetCoins(int coins);

    // A count-up's text: the prefix and the value rounded to the nearest whole number,
    // halves to even.
    static std::string CountText(const std::string& prefix, float value);

private:
    void Press(const std::function<void()>& action);
    void CountUp(Engine::UI::Label* label, int target, const std::string& prefix);
    std::shared_ptr<Engine::Tweening::Tween> glowSpin_;
};
