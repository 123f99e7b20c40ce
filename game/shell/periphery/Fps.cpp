/*
 * Measures the frame rate by smoothing frame durations and writes it to labels, and sets the
 * engine's frame pacing. Fps samples from a coroutine at a fixed interval, ShowFPS in every
 * Update; both move a stored duration a tenth of the way to the newest one and show its inverse.
 */
#include "game/shell/periphery/Fps.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kOnTop = 32000;

Engine::Routine Measure(Engine::Ref<Fps> fps) {
    while (fps) {
        co_await Engine::WaitForSeconds(Fps::kInterval);
        // The component can be destroyed while the coroutine is suspended, so the Ref is tested
        // again before use.
        if (!fps) co_return;
        fps->Sample(Engine::Time::deltaTime());
    }
}

}  // namespace

void Fps::Start() {
    if (!label) {
        auto* canvasRect = Engine::UI::RectTransform::Create("FpsCanvas", transform());
        auto* canvas = canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
        canvas->sortingOrder = kOnTop;
        auto* rect = Engine::UI::RectTransform::Create("FpsLabel", canvasRect->transform());
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({5, -40});
        rect->SetSizeDelta({100, 25});
        label = rect->gameObject()->AddComponent<Engine::UI::Label>();
        label->raycastTarget = false;
    }
    label->text = Text();
    StartCoroutine(Measure(Engine::Ref<Fps>(this)));
}

void Fps::Sample(float frameDuration) {
    // Starting from 0, steady frames of 0.02 s give 0.002, then 0.0038: the reading begins at 500
    // and settles towards 50.
    deltaTime += (frameDuration - deltaTime) * kSmoothing;
    count = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    if (label) label->text = Text();
}

std::string Fps::Text() const {
    // lrint rounds in the current mode; pinned to nearest, halves go to the even neighbour.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long rounded = std::lrint(count);
    // The rounding mode belongs to the whole thread, so the caller's mode is put back.
    std::fesetround(saved);
    return "FPS: " + std::to_string(rounded);
}

void ShowFPS::Update() {
    Sample(Engine::Time::deltaTime());
}

void ShowFPS::Sample(float frameDuration) {
    deltaTime += (frameDuration - deltaTime) * 0.1f;
    // Rounds up, unlike Fps::Text, so 33.3 shows as 34.
    const int fps = deltaTime > 0 ? static_cast<int>(std::ceil(1.0f / deltaTime)) : 0;
    if (text) text->text = std::to_string(fps) + " FPS\n Spawned count: ";
}

void FrameRateInitializer::Awake() {
    Engine::QualitySettings::vSyncCount = 0;
    Engine::Application::SetTargetFrameRate(60);
}
