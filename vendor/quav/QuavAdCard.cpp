/*
 * Builds a full-screen ad from engine UI objects and runs it until it is closed. Present creates
 * the object tree, wires both buttons, records the card as current and then freezes the game
 * through TakeScreen. Update runs the reward countdown, and Close undoes the freeze, destroys the
 * tree and hands the result to the callback. GiveScreenBack must follow each TakeScreen, so it is
 * reached from both Close and OnDestroy.
 */
#include "vendor/quav/QuavAdCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vendor::Quav {

namespace {
using Engine::Color;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

// Above the game's screens; the consent platform's message stays on top of ads.
constexpr int kSortingOrder = 31000;

Engine::Ref<QuavAdCard>& CurrentCard() {
    static Engine::Ref<QuavAdCard> card;
    return card;
}

RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 anchorMin,
                   Vector2 anchorMax, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Label* Text(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 size,
            const std::string& text, float fontSize) {
    RectTransform* rt = Box(name, parent, anchor, anchor, {0, 0}, size);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color::white();
    // Labels take no touches, so a tap on the "X" is left to the button under it.
    label->raycastTarget = false;
    return label;
}

// Rounds up, so 4.2 shows as 5 and the text never says 0 while time is left: 0.1 still shows as 1.
std::string CountdownText(float remaining) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}
}  // namespace

QuavAdCard* QuavAdCard::Present(const Content& content, Clicked onClicked, Closed onClosed) {
    Engine::GameObject* root = Engine::GameObject::Create(kObjectName);
    Engine::World::DontDestroyOnLoad(root);
    root->AddComponent<Engine::UI::Canvas>()->sortingOrder = kSortingOrder;
    auto* card = root->AddComponent<QuavAdCard>();
    card->onClicked_ = std::move(onClicked);
    card->onClosed_ = std::move(onClosed);
    card->rewarded_ = content.rewarded;
    card->remaining_ = content.rewardCountdownSeconds;
    // A rewarded card without a countdown has earned its reward from the start; a plain card never
    // earns one, as Update skips it too.
    card->rewardEarned_ = content.rewarded && content.rewardCountdownSeconds <= 0;

    // The whole screen is the ad: a touch on it is a click.
    RectTransform* face = Box("Ad", root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    face->gameObject()->AddComponent<Image>()->color = Color(0.08f, 0.12f, 0.22f, 1);
    card->adButton = face->gameObject()->AddComponent<Button>();
    card->adButton->onClick.AddListener(
        Engine::Delegate<void()>::Keyed(card, [card] { card->Click(); }));

    card->title = Text("Title", face->transform(), {0.5f, 0.62f}, {900, 140},
                       content.rewarded ? "Quav rewarded ad" : "Quav ad", 64);
    Text("Creative", face->transform(), {0.5f, 0.5f}, {900, 80}, content.creativeId, 36);
    if (content.rewarded)
        card->countdownLabel =
            Text("Countdown", face->transform(), {0.5f, 0.38f}, {900, 90},
                 card->rewardEarned_ ? "Reward earned" : CountdownText(card->remaining_), 44);

    RectTransform* close = Box("Close", root->transform(), {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    close->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    card->closeButton = close->gameObject()->AddComponent<Button>();
    card->closeButton->onClick.AddListener(
        Engine::Delegate<void()>::Keyed(card, [card] { card->Close(); }));
    Text("X", close->transform(), {0.5f, 0.5f}, {120, 120}, "X", 56);

    // The card must take touches even in a scene without an event system.
    if (!Engine::UI::EventSystem::current()) {
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        events->transform()->SetParent(root->transform(), false);
        events->AddComponent<Engine::UI::EventSystem>();
    }
    // One slot for the whole process: presenting another card replaces the one that Current
    // returns.
    CurrentCard() = card;
    card->TakeScreen();
    return card;
}

void QuavAdCard::TakeScreen() {
    // Saved before the scale is set to 0, since GiveScreenBack restores this value and not a fixed
    // 1.
    prevTimeScale_ = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
    Engine::Player::SetFocus(false);
    holdsScreen_ = true;
}

void QuavAdCard::GiveScreenBack() {
    // Close and the later OnDestroy both come here. The flag makes the second call do nothing, so
    // a time scale the game has set since then is kept.
    if (!holdsScreen_) return;
    holdsScreen_ = false;
    Engine::Time::SetTimeScale(prevTimeScale_);
    Engine::Player::SetFocus(true);
}

void QuavAdCard::OnDestroy() {
    // A card torn down without a close (the world going) must not leave the game frozen.
    GiveScreenBack();
}

QuavAdCard* QuavAdCard::Current() {
    return CurrentCard().Get();
}

void QuavAdCard::Update() {
    if (!rewarded_ || rewardEarned_ || closed_) return;
    // Real time: a paused game must not stop the ad's countdown.
    remaining_ -= Engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
        rewardEarned_ = true;
        if (countdownLabel) countdownLabel->text = "Reward earned";
    } else if (countdownLabel) {
        countdownLabel->text = CountdownText(remaining_);
    }
}

void QuavAdCard::Click() {
    if (!closed_ && onClicked_) onClicked_();
}

void QuavAdCard::Close() {
    // Set before anything else happens, so a second Close cannot report twice, and Click and
    // Update do nothing from here on.
    if (closed_) return;
    closed_ = true;
    // Clears the slot only if it still holds this card; a newer one stays current.
    if (CurrentCard().Get() == this) CurrentCard().Reset();
    // Moved to a local so that the call below does not depend on a member of the card being
    // destroyed.
    Closed onClosed = std::move(onClosed_);
    GiveScreenBack();
    Engine::Object::Destroy(gameObject());
    // Runs last, when the time scale is already restored. A callback that presents the next card
    // then makes it save the game's own scale, not the 0 of this card.
    if (onClosed) onClosed(rewardEarned_);
}

}  // namespace Vendor::Quav
