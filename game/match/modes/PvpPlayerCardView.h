/*
 * Declares the card that the versus screen, score bar and result screen share. Its owners push
 * values in; the card itself remembers the last score, to spot a gain.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// One player's card on the duel's screens: name, portrait, score and leader mark.
class PvpPlayerCardView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _nameText;
    // Scaled as one by the versus screen, apart from the card's own transform, which has its own
    // punches.
    Engine::Ref<Engine::GameObject> _avatarRoot;
    Engine::Ref<Engine::UI::Image> _faceImage;
    Engine::Ref<Engine::UI::Image> _hairImage;
    Engine::Ref<Engine::UI::Label> _scoreText;
    Engine::Ref<Engine::GameObject> _leadTag;
    Engine::Color _scoreColour{61 / 255.0f, 90 / 255.0f, 203 / 255.0f, 1};
    Engine::Color _losingScoreColour{1, 77 / 255.0f, 77 / 255.0f, 1};
    int _score = -1;  // none shown

    void SetName(const std::string& name);
    void SetAvatar(const std::string& face, const std::string& hair);
    void SetScore(int score, bool isLosing);
    void SetLeading(bool isLeading);
    void ResetScore();
};
