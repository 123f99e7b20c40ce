/*
 * Declares the component behind a one-on-one match's intro screen: two cards on two panels, a
 * status text, and the tween state that moves between phases. Show takes both the local player and
 * the rival candidates, RevealRival puts in the actual rival, and Dismiss ends the screen.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/modes/PvpAvatar.h"

namespace Engine::Tweening {
// These types appear here only inside Ref and shared_ptr, so names are enough; code that calls
// into them needs their full headers.
class Tween;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
class PvpPlayerCardView;

// The duel's versus screen: the player against a rival card that shuffles through
// candidates until the real rival is revealed.
class PvpVersusView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _rivalPanel;
    Engine::Ref<Engine::UI::RectTransform> _localPanel;
    Engine::Ref<PvpPlayerCardView> _rivalCard;
    Engine::Ref<PvpPlayerCardView> _localCard;
    Engine::Ref<Engine::GameObject> _versusIcon;
    Engine::Ref<Engine::UI::Label> _statusText;
    float _slideDuration = 0.35f;
    float _shuffleStep = 0.12f;
    // Names and avatars sit in separate vectors with nothing here tying their lengths, so an index
    // that fits one need not fit the other.
    std::vector<std::string> _shuffleNames;
    std::vector<PvpAvatar> _shuffleAvatars;
    // Null until a tween is first stored.
    std::shared_ptr<Engine::Tweening::Tween> _sequence;
    Engine::Vector2 _rivalPanelHome;
    Engine::Vector2 _localPanelHome;

    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& localName, const PvpAvatar& localAvatar,
              const std::vector<PvpAvatar>& avatars, const std::vector<std::string>& names,
              const std::string& searchingLabel);
    void RevealRival(const std::string& name, const PvpAvatar& avatar,
                     const std::string& foundLabel);
    // Without an argument onDone is an empty std::function, and calling an empty one throws, so
    // test it first.
    void Dismiss(std::function<void()> onDone = nullptr);

    // The candidate the rival card shows at shuffle step i.
    void ShowShuffleEntry(int i);
    bool IsShown() const;

private:
    void StopSequence();
    void ShuffleLoop(int next);
    float ViewHeight() const;
};
