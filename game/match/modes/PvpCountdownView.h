#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI

// The duel's countdown before play: each number pops in and fades, then "GO!".
class PvpCountdownView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasGroup> _badgeGroup;
    Engine::Ref<Engine::GameObject> _badge;
    Engine::Ref<Engine::UI::Label> _numberText;
    std::string _goLabel = "GO!";
    float _popDuration = 0.35f;
    float _fadeDuration = 0.6f;
    std::shared_ptr<Engine::Tweening::Tween> _sequence;

    void OnDestroy() override;
    // Counts down from countFrom to 0; onGo runs as "GO!" appears.
    void Play(int countFrom, std::function<void()> onGo);
};
