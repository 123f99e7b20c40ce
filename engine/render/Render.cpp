/*
 * Holds the active backend and takes each frame through it in three player-loop steps: animation
 * in Update, drawing in PostLateUpdate, presenting in EndOfFrame. DrawFrame decides whether the
 * frame is drawn and EndFrame relies on that decision, so they must run in that order. The
 * backend, UI provider and counters live in one RenderState shared by the static methods. Figures
 * for an undrawn frame are worked out only when somebody asks for them.
 */
#include "engine/render/Render.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
struct RenderState {
    // Must point at a backend whenever control leaves this class, because the accessors and the
    // frame steps dereference it without a check.
    std::unique_ptr<IRenderBackend> backend = std::make_unique<NullRenderBackend>();
    Render::UiProvider ui;
    FrameStats stats;
    // Set when a frame passes without being drawn; lastFrameStats then recounts before it answers.
    bool statsStale = false;
    long long frames = 0;
    int drawEvery = 1;
    bool skipped = false;  // this frame was not drawn
};
RenderState& R() {
    static RenderState s;
    return s;
}
}  // namespace

namespace {
// The result points straight at the provider's own list, so that list has to stay alive until the
// frame is drawn. A provider that throws a std::exception costs the frame its UI but not its 3D
// views: the error is logged and null is returned.
const UI::UiDrawList* CurrentUi(RenderState& r) {
    if (!r.ui) return nullptr;
    try {
        return &r.ui();
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return nullptr;
    }
}

void CountFrame(RenderState& r, const SceneFrame& frame, const UI::UiDrawList* ui) {
    r.stats = SceneCollector::Count(frame);
    r.stats.uiCommands = ui ? static_cast<int>(ui->size()) : 0;
    r.stats.frames = r.frames;
    r.statsStale = false;
}
}  // namespace

void Render::UseNullBackend(bool offscreenCapture) {
    R().backend = std::make_unique<NullRenderBackend>(offscreenCapture);
}

bool Render::OpenWindow(const WindowOptions& options) {
    R().backend.reset();  // one SDL video session at a time
    auto backend = CreateGlWindowBackend(options);
    if (!backend) {
        // The previous backend is already destroyed here, so a failed open leaves the null backend
        // and not the one that was in use.
        R().backend = std::make_unique<NullRenderBackend>();
        return false;
    }
    R().backend = std::move(backend);
    return true;
}

bool Render::OpenOffscreen() {
    R().backend.reset();
    // The size is read from Screen at this moment, so it has to be set before the call.
    auto backend = CreateGlOffscreenBackend(Screen::width(), Screen::height());
    if (!backend) {
        R().backend = std::make_unique<NullRenderBackend>();
        return false;
    }
    R().backend = std::move(backend);
    return true;
}

void Render::Shutdown() {
    R().backend.reset();
    R().backend = std::make_unique<NullRenderBackend>();
}

void Render::SetBackend(std::unique_ptr<IRenderBackend> backend) {
    // The old backend is destroyed before the new one takes its place, and a null argument selects
    // the null backend.
    R().backend.reset();
    R().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

IRenderBackend& Render::backend() {
    return *R().backend;
}
const char* Render::backendName() {
    return R().backend->name();
}
bool Render::isWindowed() {
    return R().backend->isWindowed();
}
bool Render::hasGpu() {
    return R().backend->hasGpu();
}

std::vector<WindowEvent> Render::PollWindowEvents() {
    return R().backend->PollEvents();
}

void Render::ApplyToPlayer(const WindowEvent& event) {
    switch (event.type) {
        case WindowEvent::Type::FocusGained:
            Player::SetFocus(true);
            break;
        case WindowEvent::Type::FocusLost:
            Player::SetFocus(false);
            break;
        case WindowEvent::Type::Minimized:
            Player::SetPause(true);
            break;
        case WindowEvent::Type::Restored:
            Player::SetPause(false);
            break;
        case WindowEvent::Type::Quit:
            Application::Quit();
            break;
        default:
            break;
    }
}

void Render::SetUiProvider(UiProvider provider) {
    R().ui = std::move(provider);
}

float Render::MeasureText(const std::string& utf8, float fontSize, bool bold) {
    const FontAtlas* font = FontAtlas::Get(bold);
    return font ? font->Measure(utf8, fontSize) : 0.0f;
}

const FrameStats& Render::lastFrameStats() {
    RenderState& r = R();
    // Collects the scene as it is now, which may differ from how it stood when the frame ran.
    // CountFrame clears the stale flag, so repeated calls cost nothing until another frame goes
    // undrawn.
    if (r.statsStale) CountFrame(r, SceneCollector::Collect(), CurrentUi(r));
    return r.stats;
}

void Render::AnimateFrame() {
    Animation::StepAll();
    Animator::StepAll();
}

void Render::DrawFrame() {
    RenderState& r = R();
    // Comes before the skip test so that particles keep moving on frames that are not drawn.
    ParticleSystem::SimulateAll();
    ++r.frames;
    // With drawEvery at 4, frames 1 to 3 are skipped and frame 4 is drawn, since 4 % 4 is 0. A
    // pending capture request overrides the skip.
    r.skipped = r.drawEvery > 1 && r.frames % r.drawEvery != 0 && !ScreenCapture::requested();
    if (!r.backend->drawsFrames() || r.skipped) {
        // Nothing consumes the frame: the scene is collected only if its figures are asked.
        SceneCollector::SampleTrails();
        r.statsStale = true;
        return;
    }
    SceneFrame frame = SceneCollector::Collect();
    const UI::UiDrawList* ui = CurrentUi(r);
    CountFrame(r, frame, ui);
    r.backend->Draw(frame, ui);
}

void Render::EndFrame() {
    // Captures are handled before Present, while the frame just drawn has not yet been handed over
    // for display.
    ScreenCapture::ProcessRequests();
    if (!R().skipped) R().backend->Present();
}

void Render::SetDrawEvery(int frames) {
    // Zero and negative values become 1, which draws every frame.
    R().drawEvery = frames < 1 ? 1 : frames;
}

void RegisterRenderHooks() {
    Texture2D::RegisterResourceLoader();
    PlayerLoop::AddSystem(LoopPhase::Update, "Engine.Render.Animate",
                          [] { Render::AnimateFrame(); });
    PlayerLoop::AddSystem(LoopPhase::PostLateUpdate, "Engine.Render.Draw",
                          [] { Render::DrawFrame(); });
    PlayerLoop::AddSystem(LoopPhase::EndOfFrame, "Engine.Render.Present",
                          [] { Render::EndFrame(); });
}

}  // namespace Engine
