#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
class Camera;
class Component;
class GameObject;
}  // namespace Engine

namespace Autoplay {

// A tester's look at the screen at one moment: what the UI draws (each text's box and each
// image's picture), which cameras draw the lane, where the match camera puts the local bowler
// and ball, and the HUD's total beside the roster's. Written as JSON next to a PNG of the
// same frame; nothing here changes the game.
class ScreenReport {
public:
    // A box on the screen in pixels (origin bottom-left); `behind` when part of the thing
    // lies behind the camera's near plane, `empty` when nothing of it was projected.
    struct Box {
        Engine::Rect rect;
        bool behind = false;
        bool empty = true;
    };
    // The screen box of the world box `min`..`max` placed by `model`, as `camera` sees it.
    static Box Project(const Engine::Camera& camera, const Engine::Matrix4x4& model,
                       Engine::Vector3 min, Engine::Vector3 max);
    // Every mesh of `object` and its children that `camera` draws, as one box.
    static Box ProjectObject(const Engine::Camera& camera, const Engine::GameObject& object);
    static Box Union(const Box& a, const Box& b);
    // Wholly inside `view`, in front of the camera.
    static bool Inside(const Box& box, const Engine::Rect& view);

    // The box the renderer's text layout gives one flow of text runs (one label): explicit
    // breaks, words wrapped to the rectangle's width, lines placed by the alignment. Each line
    // is as wide as its advances and as tall as the font's ascent and descent.
    static Engine::Rect TextBox(const std::vector<const Engine::UI::UiDrawCommand*>& runs);
    static Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b);

    // A text drawn on the screen and an opaque shape drawn over what came before it; `order`
    // is the draw order.
    struct Text {
        std::string path;
        std::string text;
        Engine::Rect box;
        int order = 0;
    };
    struct Cover {
        Engine::Rect rect;
        int order = 0;
    };
    // The pairs of texts (indexes into `texts`) whose boxes cross by more than `slack` pixels
    // both ways, where no cover drawn after the lower one hides the crossing.
    static std::vector<std::pair<size_t, size_t>> Overlapping(const std::vector<Text>& texts,
                                                              const std::vector<Cover>& covers,
                                                              float slack = 1.0f);
    // Whether some cover drawn after `order` holds all of `rect`.
    static bool Covered(const Engine::Rect& rect, int order, const std::vector<Cover>& covers);

    // The report of the screen as this frame drew it (call after the frame is drawn). The
    // ball is the one being played (with its bowler); the local player's when null.
    static nlohmann::json Take(const std::string& name, Engine::Component* ball = nullptr);
    // Only the match camera's view of the bowler and ball and the cameras drawing the lane:
    // cheap enough to take through a throw.
    static nlohmann::json TakeThrow(Engine::Component* ball = nullptr);
    static nlohmann::json BoxJson(const Box& box, const Engine::Rect& view);
};

}  // namespace Autoplay
