/*
 * Drives the shell's screens by switching objects on and off and running tweens on them. Start
 * reads the loading panel's resting position, which the wipe calls rely on later. A new animation
 * first kills the tweens of its target, so a repeated call replaces the running one instead of
 * competing with it. Effects with several steps chain through completion callbacks, which check
 * their references again because the objects may be gone by then.
 */
#include "game/shell/GameUIManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;

namespace {
constexpr float kBannerFade = 0.3f;
// On a screen 1000 high the banner travels 50 on the way in and 50 on the way out.
constexpr float kBannerRise = 0.05f;  // of the screen height
}  // namespace

void GameUIManager::Start() {
    gameManager = GameManager::Instance();
    // Before the first finished game only the tutorial can be started.
    PlayerInfos* infos = PlayerInfos::Instance();
    if (infos && infos->levelId == 0) {
        if (tutoButton) tutoButton->SetActive(true);
        for (auto& button : playButtons)
            if (button) button->SetActive(false);
    }
    // Must be read before the first wipe moves the panel: both halves and PlaceLoadingScreen use
    // this value as the covering position.
    if (loadingScreen)
        loadingScreenInitialPosition = RectTransform::Of(loadingScreen.Get())->anchoredPosition().x;
}

void GameUIManager::SetMenuActive(bool isActive, bool isBackgroundActive) {
    if (menuObject) menuObject->SetActive(isActive);
    SetBackgroundActive(isBackgroundActive);
    for (auto& hud : menuHUD)
        if (hud) hud->SetActive(isActive);
}

void GameUIManager::SetHUDActive(bool isActive) {
    if (hudObject) hudObject->SetActive(isActive);
}

// Killing the group's earlier fade first keeps two tweens from writing the same opacity. The new
// fade starts at whatever opacity the old one had reached.
void GameUIManager::FadeGroup(CanvasGroup* group, float alpha) {
    Tweens::Kill(group);
    Tweens::Fade(group, alpha, backgroundTransitionDuration);
}

void GameUIManager::SetBackgroundActive(bool active) {
    if (menuBackground) {
        menuBackground->gameObject()->SetActive(active);
        if (active && darkMenuBackground) darkMenuBackground->gameObject()->SetActive(false);
        FadeGroup(menuBackground.Get(), active ? 1.0f : 0.0f);
    }
    // After a switch to the menu background the dark one is already inactive and is skipped here.
    // With `active` false this fades out a dark background that is still showing, so
    // SetMenuActive(false, false) clears either one.
    if (darkMenuBackground && darkMenuBackground->gameObject()->activeSelf())
        FadeGroup(darkMenuBackground.Get(), 0.0f);
}

void GameUIManager::SetDarkBackgroundActive(bool active) {
    if (darkMenuBackground) {
        darkMenuBackground->gameObject()->SetActive(active);
        if (active && menuBackground) menuBackground->gameObject()->SetActive(false);
        FadeGroup(darkMenuBackground.Get(), active ? 1.0f : 0.0f);
    }
    // Mirror of SetBackgroundActive: turning the dark background off also fades out a menu
    // background that is still active.
    if (menuBackground && menuBackground->gameObject()->activeSelf())
        FadeGroup(menuBackground.Get(), 0.0f);
}

void GameUIManager::SetBlackScreenActive(bool active) {
    if (!background) return;
    background->gameObject()->SetActive(active);
    FadeGroup(background.Get(), active ? 1.0f : 0.0f);
}

void GameUIManager::TriggerLoadingScreen(bool firstHalf, bool secondHalf, float duration) {
    if (!loadingScreen) return;
    RectTransform* rt = RectTransform::Of(loadingScreen.Get());
    if (firstHalf) {
        Tweens::Kill(rt);
        // Placed off screen before it is activated, so the panel doesn't flash at its old
        // position. On a screen 1080 wide it starts at -2160.
        rt->SetAnchoredPosition(
            {-2.0f * static_cast<float>(Engine::Screen::width()), rt->anchoredPosition().y});
        loadingScreen->SetActive(true);
        Tweens::AnchorPosX(rt, loadingScreenInitialPosition, duration)->SetEase(Ease::OutCubic);
    }
    if (!secondHalf) return;

    // The delayed call runs later, so it captures a checked reference and plain values instead of
    // reading members through `this`.
    Ref<Engine::GameObject> panel = loadingScreen;
    const float home = loadingScreenInitialPosition;
    // With both halves and a duration of 0.5, the panel slides in from 0 to 0.5, covers the screen
    // until 1.0 and is gone at 1.5. The gap between the halves is one full duration.
    ActionScheduler::DelayedCall(
        firstHalf ? 2.0f * duration : 0.0f, gameObject(), [panel, home, duration] {
            if (!panel) return;
            RectTransform* rt = RectTransform::Of(panel.Get());
            Tweens::Kill(rt);
            // The exit starts from the covering position, wherever the panel was. Without a first
            // half this is also what makes the panel cover the screen at once.
            rt->SetAnchoredPosition({home, rt->anchoredPosition().y});
            panel->SetActive(true);
            const float out = 2.0f * static_cast<float>(Engine::Screen::width());
            Tweens::AnchorPosX(rt, out, duration)->SetEase(Ease::InCubic).OnComplete([panel, home] {
                if (!panel) return;
                // Hidden before it is moved home, so the panel isn't seen jumping back over the
                // screen.
                panel->SetActive(false);
                RectTransform* r = RectTransform::Of(panel.Get());
                r->SetAnchoredPosition({home, r->anchoredPosition().y});
            });
        });
}

void GameUIManager::PlaceLoadingScreen() {
    if (!loadingScreen || !loadingScreen->activeSelf()) return;
    RectTransform* rt = RectTransform::Of(loadingScreen.Get());
    Tweens::Kill(rt);
    rt->SetAnchoredPosition({loadingScreenInitialPosition, rt->anchoredPosition().y});
}

bool GameUIManager::IsLoadingScreenActive() const {
    return loadingScreen && loadingScreen->activeSelf();
}

void GameUIManager::TriggerPhaseTransition(int phaseIndex, float delay) {
    if (phaseIndex < 0 || phaseIndex >= static_cast<int>(phaseTransitions.size()) ||
        !phaseTransitions[phaseIndex]) {
        Engine::Debug::LogWarning("GameUIManager: no phase banner " + std::to_string(phaseIndex));
        return;
    }
    Ref<CanvasGroup> banner = phaseTransitions[phaseIndex];
    Engine::Transform* t = banner->transform();
    const Vector3 home = t->localPosition();
    const float rise = kBannerRise * static_cast<float>(Engine::Screen::height());
    // Both the rise and the exit tween are tied to the banner, so this stops whichever is running.
    Tweens::Kill(banner.Get());

    t->SetLocalPosition({home.x, home.y - rise, home.z});
    banner->SetAlpha(0);
    banner->gameObject()->SetActive(true);

    // v is the opacity; the banner sits (1 - v) x rise below its place on the way in and
    // above it on the way out.
    auto place = [banner, home, rise](float v, float side) {
        if (!banner) return;
        banner->SetAlpha(v);
        // With a rise of 50, v = 0.25 puts the banner 37.5 below home on the way in (side -1) and
        // 37.5 above it on the way out (side +1); at v = 1 both meet at home.
        banner->transform()->SetLocalPosition({home.x, home.y + side * (1 - v) * rise, home.z});
    };
    // The exit is created only when the entry completes, so `delay` counts from the moment the
    // banner is fully shown. A delay of 1 gives 0.3 + 1 + 0.3 = 1.6 s in total.
    Tweens::Value(
        0, 1, kBannerFade, [place](float v) { place(v, -1); }, banner.Get())
        ->OnComplete([banner, home, delay, place] {
            if (!banner) return;
            Tweens::Value(
                1, 0, kBannerFade, [place](float v) { place(v, +1); }, banner.Get())
                ->SetDelay(delay)
                .OnComplete([banner, home] {
                    if (!banner) return;
                    banner->gameObject()->SetActive(false);
                    banner->SetAlpha(1);
                    banner->transform()->SetLocalPosition(home);
                });
        });
}

// A negative `remembered` means no height has been read yet. If a box 120 high is asked for again
// while it has grown only to 45, the stored 120 is returned, so repeated calls don't shrink it.
float GameUIManager::FullHeight(Engine::GameObject* box, float& remembered) {
    RectTransform* rt = RectTransform::Of(box);
    // While a grow or shrink runs the current height is not the full one.
    if (remembered < 0 || !Tweens::IsTweening(rt)) remembered = rt->sizeDelta().y;
    return remembered;
}

void GameUIManager::ShowTutorial(const std::string& text, float duration) {
    if (!tutorialMessage) return;
    if (auto* label = tutorialMessage->GetComponentInChildren<Engine::UI::Label>(true))
        label->text = text;
    // Taken before the Kill below: once the tween is gone, a half-grown height would pass for the
    // full one.
    const float height = FullHeight(tutorialMessage.Get(), tutorialMessageHeight_);
    RectTransform* rt = RectTransform::Of(tutorialMessage.Get());
    Tweens::Kill(rt);
    rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
    rt->SetSizeDelta({rt->sizeDelta().x, 0});
    tutorialMessage->SetActive(true);
    Tweens::Height(rt, height, duration)->SetEase(Ease::OutCubic);
}

void GameUIManager::PlayGrowHoldShrink(Engine::GameObject* box, float fullHeight, float duration,
                                       float hold, std::function<void()> onEnd) {
    RectTransform* rt = RectTransform::Of(box);
    Tweens::Kill(rt);
    rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
    rt->SetSizeDelta({rt->sizeDelta().x, 0});
    box->SetActive(true);

    Ref<RectTransform> rect = rt;
    auto setHeight = [rect](float h) {
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, h});
    };
    // The height tweens are tied to the box's rect, which lets Kill stop them and FullHeight
    // notice them. The shrink exists as a delayed tween during the hold.
    Tweens::Value(0, fullHeight, duration, setHeight, rt)
        ->SetEase(Ease::OutCubic)
        .OnComplete([rect, fullHeight, duration, hold, setHeight, onEnd] {
            if (!rect) return;
            Tweens::Value(fullHeight, 0, duration, setHeight, rect.Get())
                ->SetEase(Ease::OutCubic)
                .SetDelay(hold)
                .OnComplete([rect, fullHeight, onEnd] {
                    if (!rect) return;
                    rect->gameObject()->SetActive(false);
                    // The full height is restored after hiding and before `onEnd`, so a caller
                    // that reads the size for its next run gets the full value.
                    rect->SetSizeDelta({rect->sizeDelta().x, fullHeight});
                    if (onEnd) onEnd();
                });
        });
}

void GameUIManager::ShowTutorialValidNotif(float duration) {
    if (tutorialMessage) tutorialMessage->SetActive(false);
    if (!tutorialValidStep) return;
    const float height = FullHeight(tutorialValidStep.Get(), tutorialValidStepHeight_);
    PlayGrowHoldShrink(tutorialValidStep.Get(), height, duration, 2 * duration, nullptr);
}

void GameUIManager::ShowRandomTips(float duration) {
    if (isProTipActive || proTips.empty()) return;
    Engine::GameObject* tip =
        proTips[Engine::Random::Range(0, static_cast<int>(proTips.size()))].Get();
    // Returns before the flag is set, so an unset entry doesn't block later tips.
    if (!tip) return;
    isProTipActive = true;
    // Read straight from the box, because the flag lets only one tip run at a time and the
    // previous run restored its height before clearing the flag.
    const float height = RectTransform::Of(tip)->sizeDelta().y;
    Ref<GameUIManager> self = this;
    // With a duration of 0.25 the tip grows for 0.25, holds for 4 and shrinks for 0.25, so new
    // requests are ignored for 4.5 s.
    PlayGrowHoldShrink(tip, height, duration, 16 * duration, [self] {
        if (self) self->isProTipActive = false;
    });
}
