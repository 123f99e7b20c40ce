#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;
}  // namespace Engine::UI

namespace Engine::Tweening {

// Fast: the shortest way to the end rotation. FastBeyond360: the Euler angles as given, so
// a 360-degree target makes a whole turn.
enum class RotateMode { Fast, FastBeyond360 };

// Starting tweens and controlling the running ones. Each shortcut targets the object it
// changes (kill-by-target key, and its destruction stops the tween silently), starts from
// the current value when its delay ends and runs at the next frame's tween update.
class Tweens {
public:
    // The ease of tweens that set none.
    static Ease defaultEase;

    // Any value through a getter and a setter; `target` (may be null) as above.
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration, const Object* target = nullptr);
    static TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       float duration, const Object* target = nullptr);
    static TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                       float duration, const Object* target = nullptr);
    static TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration, const Object* target = nullptr);
    // From one value to another, handing each step's value to `onValue`.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> onValue,
                          const Object* target = nullptr);

    // Transform (world position, local position, rotation, local scale).
    static TweenPtr Move(Transform* t, Vector3 to, float duration);
    static TweenPtr MoveX(Transform* t, float to, float duration);
    static TweenPtr MoveY(Transform* t, float to, float duration);
    static TweenPtr MoveZ(Transform* t, float to, float duration);
    static TweenPtr LocalMove(Transform* t, Vector3 to, float duration);
    static TweenPtr LocalMoveX(Transform* t, float to, float duration);
    static TweenPtr LocalMoveY(Transform* t, float to, float duration);
    static TweenPtr LocalMoveZ(Transform* t, float to, float duration);
    static TweenPtr Rotate(Transform* t, Vector3 euler, float duration,
                           RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenPtr Scale(Transform* t, Vector3 to, float duration);
    static TweenPtr Scale(Transform* t, float uniform, float duration);
    static TweenPtr ScaleX(Transform* t, float to, float duration);
    static TweenPtr ScaleY(Transform* t, float to, float duration);
    static TweenPtr ScaleZ(Transform* t, float to, float duration);
    // A push by `punch` that swings back and forth (`vibrato` swings; `elasticity` 0..1,
    // how far each swing goes past the start) and settles exactly where it began.
    static TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);

    // UI.
    static TweenPtr AnchorPos(UI::RectTransform* rt, Vector2 to, float duration);
    static TweenPtr AnchorPosX(UI::RectTransform* rt, float to, float duration);
    static TweenPtr AnchorPosY(UI::RectTransform* rt, float to, float duration);
    static TweenPtr SizeDelta(UI::RectTransform* rt, Vector2 to, float duration);
    static TweenPtr Width(UI::RectTransform* rt, float to, float duration);
    static TweenPtr Height(UI::RectTransform* rt, float to, float duration);
    static TweenPtr Fade(UI::CanvasGroup* group, float alpha, float duration);
    static TweenPtr Fade(UI::Graphic* graphic, float alpha, float duration);
    static TweenPtr ColorTo(UI::Graphic* graphic, Color to, float duration);
    static TweenPtr FillAmount(UI::Image* image, float to, float duration);
    static TweenPtr SliderValue(UI::Slider* slider, float to, float duration);
    static TweenPtr PreferredWidth(UI::LayoutElement* element, float to, float duration);
    static TweenPtr PreferredHeight(UI::LayoutElement* element, float to, float duration);

    // A colour property of a material ("_BaseColor"): M has GetColor(name) and
    // SetColor(name, colour), as the render module's Material does.
    // `owner` (the renderer, say) stops the tween when destroyed; a material that is an
    // engine object does so itself.
    template <class M>
    static TweenPtr MaterialColor(M* material, const std::string& property, Color to,
                                  float duration, const Object* owner = nullptr) {
        const Object* target = owner;
        if constexpr (std::is_base_of_v<Object, M>)
            if (!target) target = material;
        return To([material, property] { return material->GetColor(property); },
                  [material, property](Color c) { material->SetColor(property, c); }, to, duration,
                  target);
    }
    // A camera's field of view: C has the field `fieldOfView` (degrees), as the render
    // module's Camera does.
    template <class C>
    static TweenPtr FieldOfView(C* camera, float to, float duration) {
        const Object* target = nullptr;
        if constexpr (std::is_base_of_v<Object, C>) target = camera;
        return To([camera] { return camera->fieldOfView; },
                  [camera](float v) { camera->fieldOfView = v; }, to, duration, target);
    }

    static std::shared_ptr<Sequence> NewSequence();

    // Control by target (tweens run on their own, not those inside sequences); each
    // returns how many tweens it reached.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const void* key, bool complete = false);
    static int Complete(const Object* target);
    static int Complete(const void* key);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const void* key);
    static int KillAll(bool complete = false);
    static int ActiveCount();

    // Frame-loop work (the tween hooks call it in Update) and test reset (drops every tween
    // without callbacks).
    static void Update(float scaledDelta, float unscaledDelta);
    static void Reset();
    // Puts a tween made elsewhere on the update list.
    static TweenPtr Add(TweenPtr tween);
};

}  // namespace Engine::Tweening
