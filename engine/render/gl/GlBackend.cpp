/*
 * Opens an SDL window, visible or hidden, with an OpenGL 3.3 context, and connects it to
 * GlRenderer, the clipboard, the screen size and the engine's window events. Open builds things up
 * in stages and the destructor undoes the stages that were reached, so a failed Open needs no
 * cleanup of its own. Drawing and read-back first make this backend's context current, because
 * another backend may have used its own in between. Sizes are kept in drawable pixels, while SDL
 * reports the mouse in window units, so positions are scaled and flipped on their way out.
 */
#include "engine/render/gl/GlBackend.h"

#include <SDL.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderer.h"

namespace Engine {

namespace {

class GlBackend : public IRenderBackend {
public:
    // The order matters: the renderer deletes its OpenGL objects through the context, so the
    // context must be current and still exist, and it goes before the window it was made for.
    ~GlBackend() override {
        if (context_) {
            SDL_GL_MakeCurrent(window_, context_);
            renderer_.reset();
            SDL_GL_DeleteContext(context_);
        }
        if (!offscreen_ && window_) Clipboard::SetBackend({});
        if (window_) SDL_DestroyWindow(window_);
        if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Stops at the first stage that fails and returns false. Members set up to then tell the
    // destructor what there is to release.
    bool Open(bool offscreen, const WindowOptions& options) {
        offscreen_ = offscreen;
        if (offscreen) {
            // Only for this initialisation: a later window must use the real driver.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
        // Keeps SDL from also reporting the mouse as a finger, which would deliver one click as
        // two pointers.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Asks SDL not to request that an X11 desktop switch its compositor off for this window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (rc != 0) return Fail("video", SDL_GetError());
        // Set only after the subsystem has started, so the destructor's quit matches a successful
        // start; SDL counts the two against each other.
        videoInit_ = true;
        // These attributes are global to SDL and are read when the window and context are created,
        // so they are reset and set before both.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // With high DPI allowed, the drawable can have more pixels than the window has units;
        // UpdateSize measures both.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (offscreen)
            flags |= SDL_WINDOW_HIDDEN;
        else if (options.resizable)
            flags |= SDL_WINDOW_RESIZABLE;
        window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.width), std::max(1, options.height), flags);
        if (!window_) return Fail("window", SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail("OpenGL 3.3 context", SDL_GetError());
        SDL_GL_MakeCurrent(window_, context_);
        renderer_ = std::make_unique<GlRenderer>();
        if (!renderer_->Init()) return Fail("OpenGL renderer", "see the lines above");
        // The swap interval belongs to the current context, so this has to follow
        // SDL_GL_MakeCurrent.
        ApplyVSync();
        UpdateSize();
        if (!offscreen) {
            Clipboard::SetBackend(
                {[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                 [] {
                     // SDL hands over a buffer the caller must release, so the text is copied into
                     // a string before SDL_free.
                     char* text = SDL_GetClipboardText();
                     std::string copy = text ? text : "";
                     SDL_free(text);
                     return copy;
                 }});
        }
        Debug::Log(std::string("Renderer: OpenGL ") + (offscreen ? "offscreen " : "window ") +
                   std::to_string(width_) + "x" + std::to_string(height_) + ", " +
                   renderer_->description());
        return true;
    }

    const char* name() const override { return offscreen_ ? "gl-offscreen" : "gl-window"; }
    bool isWindowed() const override { return !offscreen_; }
    bool hasGpu() const override { return true; }

    void Draw(const SceneFrame& frame, const UI::UiDrawList* ui) override {
        SDL_GL_MakeCurrent(window_, context_);
        // An offscreen surface follows the size the frame was built for, as no user can resize it.
        // A visible window keeps its own size, and a frame with a zero or negative size leaves the
        // surface as it is.
        if (offscreen_ && (frame.screenWidth != width_ || frame.screenHeight != height_) &&
            frame.screenWidth > 0 && frame.screenHeight > 0) {
            SDL_SetWindowSize(window_, frame.screenWidth, frame.screenHeight);
            UpdateSize();
        }
        renderer_->Draw(frame, ui, width_, height_);
    }

    // Reads the frame that was just drawn, so call it before Present: once the buffers are
    // swapped, the back buffer's contents are undefined.
    std::shared_ptr<Texture2D> ReadScreen(TextureFormat format) override {
        SDL_GL_MakeCurrent(window_, context_);
        return renderer_->ReadScreen(width_, height_, format);
    }

    bool CopyScreenTo(RenderTexture& target) override {
        SDL_GL_MakeCurrent(window_, context_);
        return renderer_->CopyScreenTo(target, width_, height_);
    }

    std::shared_ptr<Texture2D> ReadRenderTexture(const RenderTexture& source) override {
        SDL_GL_MakeCurrent(window_, context_);
        return renderer_->ReadTarget(source);
    }

    void Present() override {
        // Checked at each present, so a change of the quality setting takes effect while the game
        // runs.
        ApplyVSync();
        SDL_GL_SwapWindow(window_);
    }

    std::vector<WindowEvent> PollEvents() override {
        std::vector<WindowEvent> out;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // An offscreen backend still empties the queue, but reports nothing from it.
            if (offscreen_) continue;
            Translate(e, out);
        }
        return out;
    }

private:
    // Returns false so that a failing stage in Open can log and leave in one statement.
    bool Fail(const char* what, const char* why) {
        Debug::LogWarning(std::string("Renderer: no ") + what + " (" + (why ? why : "") +
                          "); nothing is drawn");
        return false;
    }

    void ApplyVSync() {
        // Only on and off are told apart: a vSyncCount of 2 still waits for one refresh. The last
        // value applied is remembered, which saves calling the driver each frame.
        const int want = QualitySettings::vSyncCount > 0 ? 1 : 0;
        if (want == vsync_) return;
        vsync_ = want;
        SDL_GL_SetSwapInterval(want);
    }

    // Measures the drawable in pixels and the window in its own units, and keeps the ratio for
    // FromWindow. Both pixel sizes are at least 1, so later divisions by them hold up, and the
    // result is published to Screen.
    void UpdateSize() {
        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        SDL_GetWindowSize(window_, &ww, &wh);
        width_ = std::max(1, w);
        height_ = std::max(1, h);
        scaleX_ = ww > 0 ? float(width_) / ww : 1.0f;
        scaleY_ = wh > 0 ? float(height_) / wh : 1.0f;
        Screen::SetSize(width_, height_);
    }

    // SDL counts y down from the top and the engine counts it up from the bottom. In a 540x960
    // window with a 1080x1920 drawable both scales are 2, so the point (100, 60) becomes (200,
    // 1800).
    Vector2 FromWindow(int x, int y) const { return {x * scaleX_, height_ - y * scaleY_}; }

    // Gives a finger the lowest number from 1 that is free and keeps it until release. With
    // fingers 1 and 2 down, lifting the first frees 1, and the next finger to land gets 1 again.
    int FingerId(SDL_FingerID finger, bool release) {
        auto it = fingers_.find(finger);
        int id;
        if (it != fingers_.end()) {
            id = it->second;
        } else {
            id = 1;
            auto used = [&](int k) {
                for (auto& [f, v] : fingers_)
                    if (v == k) return true;
                return false;
            };
            while (used(id)) ++id;
            fingers_[finger] = id;
        }
        // The number is forgotten after it has been read, so the PointerUp event still carries the
        // id its PointerDown had.
        if (release) fingers_.erase(finger);
        return id;
    }

    // Adds at most one engine event for an SDL event; those the engine has no use for add nothing.
    void Translate(const SDL_Event& e, std::vector<WindowEvent>& out) {
        using T = WindowEvent::Type;
        WindowEvent w;
        switch (e.type) {
            case SDL_QUIT:
                w.type = T::Quit;
                out.push_back(w);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        w.type = T::FocusGained;
                        out.push_back(w);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        w.type = T::FocusLost;
                        out.push_back(w);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        w.type = T::Minimized;
                        out.push_back(w);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also sends this when a maximised window returns to normal size, so
                        // it is passed on only after a Minimized event.
                        if (minimized_) {
                            minimized_ = false;
                            w.type = T::Restored;
                            out.push_back(w);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Must run first, as the event carries the sizes it measures.
                        UpdateSize();
                        w.type = T::Resized;
                        w.width = width_;
                        w.height = height_;
                        out.push_back(w);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL makes mouse events out of touches as well; those are dropped because the
                // finger events below already report them. Only the left button counts as a
                // pointer.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                w.type = mouseDown_ ? T::PointerDown : T::PointerUp;
                w.position = FromWindow(e.button.x, e.button.y);
                out.push_back(w);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                w.type = T::PointerMove;
                w.position = FromWindow(e.motion.x, e.motion.y);
                out.push_back(w);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                w.type = e.type == SDL_FINGERDOWN ? T::PointerDown
                         : e.type == SDL_FINGERUP ? T::PointerUp
                                                  : T::PointerMove;
                w.pointerId = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
                // Finger positions come as fractions of the window, so they are multiplied by the
                // pixel size directly. A touch a quarter of the way down a 1920-pixel drawable has
                // y = 0.75 * 1920 = 1440.
                w.position = {e.tfinger.x * width_, (1.0f - e.tfinger.y) * height_};
                out.push_back(w);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                w.key = KeyOf(e.key.keysym.sym);
                // A held key is one press; the text it repeats comes as text events.
                if (w.key == Input::Key::None || e.key.repeat) break;
                w.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
                out.push_back(w);
                break;
            case SDL_TEXTINPUT:
                w.type = T::Text;
                w.text = e.text.text;
                out.push_back(w);
                break;
            default:
                break;
        }
    }

    // The keys the engine names; the rest only type text.
    static Input::Key KeyOf(SDL_Keycode code) {
        using Input::Key;
        // The three range mappings add an offset to the first key, so Key must list A to Z, Digit0
        // to Digit9 and F1 to F12 in unbroken order. SDLK_c is two past SDLK_a and gives the key
        // two past Key::A.
        if (code >= SDLK_a && code <= SDLK_z)
            return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
        if (code >= SDLK_0 && code <= SDLK_9)
            return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
        if (code >= SDLK_F1 && code <= SDLK_F12)
            return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
        switch (code) {
            case SDLK_SPACE:
                return Key::Space;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return Key::Enter;
            case SDLK_ESCAPE:
                return Key::Escape;
            case SDLK_BACKSPACE:
                return Key::Backspace;
            case SDLK_TAB:
                return Key::Tab;
            case SDLK_DELETE:
                return Key::Delete;
            case SDLK_LEFT:
                return Key::LeftArrow;
            case SDLK_RIGHT:
                return Key::RightArrow;
            case SDLK_UP:
                return Key::UpArrow;
            case SDLK_DOWN:
                return Key::DownArrow;
            case SDLK_LSHIFT:
                return Key::LeftShift;
            case SDLK_RSHIFT:
                return Key::RightShift;
            case SDLK_LCTRL:
                return Key::LeftCtrl;
            case SDLK_RCTRL:
                return Key::RightCtrl;
            default:
                return Key::None;
        }
    }

    bool offscreen_ = false;
    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    int width_ = 1, height_ = 1;
    float scaleX_ = 1, scaleY_ = 1;
    // Starts at a value ApplyVSync never asks for, so its first call does set the interval.
    int vsync_ = -1;
    bool mouseDown_ = false;
    bool minimized_ = false;
    // SDL's finger ids mapped to the small pointer numbers in use, holding just the fingers that
    // are down.
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

std::unique_ptr<IRenderBackend> CreateGlWindowBackend(const WindowOptions& options) {
    auto b = std::make_unique<GlBackend>();
    // Returning null destroys the half-opened backend, and its destructor releases what was
    // created.
    if (!b->Open(false, options)) return nullptr;
    return b;
}

std::unique_ptr<IRenderBackend> CreateGlOffscreenBackend(int width, int height) {
    WindowOptions o;
    o.title = "offscreen";
    o.width = width;
    o.height = height;
    o.resizable = false;
    auto b = std::make_unique<GlBackend>();
    // The offscreen context must not move the real screen size.
    const int sw = Screen::width(), sh = Screen::height();
    // Open reports its own size to Screen through UpdateSize, so the previous size is put back
    // straight after, on failure too.
    const bool ok = b->Open(true, o);
    Screen::SetSize(sw, sh);
    if (!ok) return nullptr;
    return b;
}

}  // namespace Engine
