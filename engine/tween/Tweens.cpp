/*
 * Makes the tweens for values, transforms and UI properties, keeps the list of running ones and
 * advances them once per frame. A factory wraps a getter and a setter in a tween, binds it to its
 * target and passes it to Add; from then on the list shares ownership, so callers may drop their
 * handle. Update moves each tween on, kills the finished ones and clears out the dead, while Kill,
 * Complete and IsTweening look tweens up by key. User callbacks can run during these loops and may
 * add or kill tweens, so the loops that raise them work on copies of the list. Tweens inside a
 * sequence are passed over here.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweening {

// Looked up whenever a tween without an ease of its own is shaped, so a change also reaches tweens
// already running.
Ease Tweens::defaultEase = Ease::OutQuad;

namespace {
// The static lives inside the function, so it is built on first use, however early that comes.
std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> list;
    return list;
}

// Takes t outside 0..1 as well, so eases that overshoot turn past the end and come back.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Quaternion::Dot(a, b);
    if (d < 0) {
        // A quaternion and its negative are the same rotation; flipping one when the dot product
        // is negative picks the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) comes close to 0 and the division below would blow up; a
    // straight blend, normalized, is as good at such small angles.
    if (d > 0.9995f)
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    const float th = std::acos(std::min(d, 1.0f));
    const float s = std::sin(th);
    // The weights are 1 and 0 at t 0, and 0 and 1 at t 1. At t 1.1 wa turns negative, which
    // carries the result beyond b.
    const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .normalized();
}

// Turns a transform to the given Euler angles, either along the shortest way between two
// quaternions (Fast) or by blending the angles themselves, which can make full turns. The flag
// local_ chooses local or world rotation for both reading and writing.
class RotationTween : public Tween {
public:
    RotationTween(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local)
        : Tween(duration), t_(t), end_(euler), mode_(mode), local_(local) {}

protected:
    void Capture() override {
        // Both forms of the start are kept because Apply uses the quaternion in Fast mode and the
        // angles in the other.
        startQ_ = local_ ? t_->localRotation() : t_->rotation();
        startEuler_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
        endQ_ = Quaternion::Euler(end_);
    }
    void Apply(float e) override {
        Quaternion q;
        // The exact end is taken from endQ_ in either mode, free of rounding from the blend.
        // Values past 1 from an overshooting ease still go through the branches below, where the
        // angle blend of 0 to -360 at 0.25 gives -90.
        if (e == 1.0f)
            q = endQ_;
        else if (mode_ == RotateMode::Fast)
            q = SlerpUnclamped(startQ_, endQ_, e);
        else
            q = Quaternion::Euler(detail::LerpUnclamped(startEuler_, end_, e));
        if (local_)
            t_->SetLocalRotation(q);
        else
            t_->SetRotation(q);
    }

private:
    // Not owned. The factories bind the tween to the same transform, and Goto checks that it is
    // alive before Capture or Apply can touch it.
    Transform* t_;
    Vector3 end_;
    RotateMode mode_;
    bool local_;
    Quaternion startQ_, endQ_;
    Vector3 startEuler_;
};

// Swings that shrink to nothing: `vibrato` half-waves, the backward ones scaled by the
// elasticity, under a linear decay, so the value ends exactly where it began.
class PunchTween : public Tween {
public:
    // At least one half-wave is made, and elasticity is held to 0..1: at 0 there is no backward
    // swing, at 1 it is as strong as the forward one.
    PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
               float duration, int vibrato, float elasticity)
        : Tween(duration),
          get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {}

protected:
    void Capture() override { start_ = get_(); }
    void Apply(float e) override {
        // Sets the captured value itself at both ends. Beyond 1 the factor 1 - e would turn
        // negative and the swinging would start again.
        if (e >= 1.0f || e <= 0.0f) {
            set_(start_);
            return;
        }
        float wave = std::sin(Mathf::PI * static_cast<float>(vibrato_) * e);
        if (wave < 0) wave *= elasticity_;
        // With vibrato 5 and e 0.3 the wave is -1; elasticity 0.5 makes it -0.5 and the decay of
        // 0.7 leaves -0.35 of the punch.
        set_(start_ + punch_ * (wave * (1 - e)));
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
};

template <class T>
TweenPtr MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                   const Object* target) {
    // The target is set before the tween joins the list. A null target leaves it without a key or
    // life check, so it runs until it ends or is stopped through its handle or KillAll.
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    t->SetTarget(target);
    return Tweens::Add(t);
}

// One coordinate of a vector property.
template <class V, class Get, class Set>
TweenPtr Axis(const Object* target, Get get, Set set, int axis, float to, float duration) {
    return MakeValue<float>(
        [get, axis] {
            // Reads one coordinate. The z branch is compiled for Vector3 alone, as Vector2 has no
            // such member.
            const V v = get();
            if (axis == 0) return v.x;
            if (axis == 1) return v.y;
            if constexpr (std::is_same_v<V, Vector3>) return v.z;
            return 0.0f;
        },
        [get, set, axis](float value) {
            // Reads the whole vector afresh on each write and changes one coordinate, so tweens on
            // x and y of the same property can run together without undoing each other.
            V v = get();
            if (axis == 0)
                v.x = value;
            else if (axis == 1)
                v.y = value;
            else if constexpr (std::is_same_v<V, Vector3>)
                v.z = value;
            set(v);
        },
        to, duration, target);
}

// Returns handles of its own rather than references into the list: callbacks raised by the caller
// may add tweens, and a growing vector would invalidate the iteration. Paused tweens are included.
std::vector<TweenPtr> ByKey(const void* key) {
    std::vector<TweenPtr> out;
    for (const auto& t : Active())
        if (t->IsActive() && !t->isInSequence() && t->targetKey() == key) out.push_back(t);
    return out;
}
}  // namespace

TweenPtr Tweens::Add(TweenPtr tween) {
    // A null tween is not stored and is simply handed back.
    if (tween) Active().push_back(tween);
    return tween;
}

TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                    float duration, const Object* target) {
    return MakeValue<float>(std::move(get), std::move(set), end, duration, target);
}
TweenPtr Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                    float duration, const Object* target) {
    return MakeValue<Vector2>(std::move(get), std::move(set), end, duration, target);
}
TweenPtr Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                    float duration, const Object* target) {
    return MakeValue<Vector3>(std::move(get), std::move(set), end, duration, target);
}
TweenPtr Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration, const Object* target) {
    return MakeValue<Color>(std::move(get), std::move(set), end, duration, target);
}

TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue,
                       const Object* target) {
    // No getter is given, as From fixes the start value.
    auto t = std::make_shared<ValueTween<float>>(nullptr, std::move(onValue), to, duration);
    t->From(from);
    t->SetTarget(target);
    return Add(t);
}

// ---- transform ----

TweenPtr Tweens::Move(Transform* t, Vector3 to, float d) {
    return MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); },
                              to, d, t);
}
TweenPtr Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return MakeValue<Vector3>([t] { return t->localPosition(); },
                              [t](Vector3 p) { t->SetLocalPosition(p); }, to, d, t);
}

// Defines one function per line below. Index chooses the coordinate (0 for x, 1 for y, 2 for z),
// and the getter and setter must name the same property, or the other two coordinates would be
// overwritten with those of another one.
#define ENGINE_AXIS_MOVE(Name, Getter, Setter, Index)                                        \
    TweenPtr Tweens::Name(Transform* t, float to, float d) {                                 \
        return Axis<Vector3>(                                                                \
            t, [t] { return t->Getter(); }, [t](Vector3 v) { t->Setter(v); }, Index, to, d); \
    }
ENGINE_AXIS_MOVE(MoveX, position, SetPosition, 0)
ENGINE_AXIS_MOVE(MoveY, position, SetPosition, 1)
ENGINE_AXIS_MOVE(MoveZ, position, SetPosition, 2)
ENGINE_AXIS_MOVE(LocalMoveX, localPosition, SetLocalPosition, 0)
ENGINE_AXIS_MOVE(LocalMoveY, localPosition, SetLocalPosition, 1)
ENGINE_AXIS_MOVE(LocalMoveZ, localPosition, SetLocalPosition, 2)
ENGINE_AXIS_MOVE(ScaleX, localScale, SetLocalScale, 0)
ENGINE_AXIS_MOVE(ScaleY, localScale, SetLocalScale, 1)
ENGINE_AXIS_MOVE(ScaleZ, localScale, SetLocalScale, 2)
#undef ENGINE_AXIS_MOVE

TweenPtr Tweens::Rotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    // The last argument selects world rotation here and local rotation in LocalRotate.
    auto tw = std::make_shared<RotationTween>(t, euler, d, mode, false);
    tw->SetTarget(t);
    return Add(tw);
}
TweenPtr Tweens::LocalRotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    auto tw = std::make_shared<RotationTween>(t, euler, d, mode, true);
    tw->SetTarget(t);
    return Add(tw);
}

TweenPtr Tweens::Scale(Transform* t, Vector3 to, float d) {
    return MakeValue<Vector3>([t] { return t->localScale(); },
                              [t](Vector3 s) { t->SetLocalScale(s); }, to, d, t);
}
TweenPtr Tweens::Scale(Transform* t, float uniform, float d) {
    return Scale(t, Vector3{uniform, uniform, uniform}, d);
}

TweenPtr Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    auto tw = std::make_shared<PunchTween>([t] { return t->localScale(); },
                                           [t](Vector3 s) { t->SetLocalScale(s); }, punch, d,
                                           vibrato, elasticity);
    // The swing is computed from even progress; under the default ease the half-waves would be
    // squeezed together at one end. A caller can still set another ease on the result.
    tw->SetEase(Ease::Linear);
    tw->SetTarget(t);
    return Add(tw);
}
TweenPtr Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato,
                               float elasticity) {
    auto tw = std::make_shared<PunchTween>([t] { return t->localPosition(); },
                                           [t](Vector3 p) { t->SetLocalPosition(p); }, punch, d,
                                           vibrato, elasticity);
    // Keeps the half-waves evenly spaced, as for the scale punch.
    tw->SetEase(Ease::Linear);
    tw->SetTarget(t);
    return Add(tw);
}

// ---- UI ----

TweenPtr Tweens::AnchorPos(UI::RectTransform* rt, Vector2 to, float d) {
    return MakeValue<Vector2>([rt] { return rt->anchoredPosition(); },
                              [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, to, d, rt);
}
TweenPtr Tweens::AnchorPosX(UI::RectTransform* rt, float to, float d) {
    return Axis<Vector2>(
        rt, [rt] { return rt->anchoredPosition(); },
        [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, 0, to, d);
}
TweenPtr Tweens::AnchorPosY(UI::RectTransform* rt, float to, float d) {
    return Axis<Vector2>(
        rt, [rt] { return rt->anchoredPosition(); },
        [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, 1, to, d);
}
TweenPtr Tweens::SizeDelta(UI::RectTransform* rt, Vector2 to, float d) {
    return MakeValue<Vector2>([rt] { return rt->sizeDelta(); },
                              [rt](Vector2 s) { rt->SetSizeDelta(s); }, to, d, rt);
}
TweenPtr Tweens::Width(UI::RectTransform* rt, float to, float d) {
    // Width drives x of the size delta and Height drives y, so both can run on one rectangle at
    // once.
    return Axis<Vector2>(
        rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 s) { rt->SetSizeDelta(s); }, 0, to, d);
}
TweenPtr Tweens::Height(UI::RectTransform* rt, float to, float d) {
    return Axis<Vector2>(
        rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 s) { rt->SetSizeDelta(s); }, 1, to, d);
}

TweenPtr Tweens::Fade(UI::CanvasGroup* g, float alpha, float d) {
    return MakeValue<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, d,
                            g);
}
TweenPtr Tweens::Fade(UI::Graphic* g, float alpha, float d) {
    // Writes the alpha alone and leaves red, green and blue to others.
    return MakeValue<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, d,
                            g);
}
TweenPtr Tweens::ColorTo(UI::Graphic* g, Color to, float d) {
    // Writes all four channels. Together with a Fade on the same graphic, whichever comes later in
    // the list decides the alpha of the frame.
    return MakeValue<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, d, g);
}
TweenPtr Tweens::FillAmount(UI::Image* image, float to, float d) {
    return MakeValue<float>([image] { return image->fillAmount(); },
                            [image](float v) { image->SetFillAmount(v); }, to, d, image);
}
TweenPtr Tweens::SliderValue(UI::Slider* slider, float to, float d) {
    return MakeValue<float>([slider] { return slider->value(); },
                            [slider](float v) { slider->SetValue(v); }, to, d, slider);
}
TweenPtr Tweens::PreferredWidth(UI::LayoutElement* e, float to, float d) {
    return MakeValue<float>([e] { return e->preferredWidth; },
                            [e](float v) { e->preferredWidth = v; }, to, d, e);
}
TweenPtr Tweens::PreferredHeight(UI::LayoutElement* e, float to, float d) {
    return MakeValue<float>([e] { return e->preferredHeight; },
                            [e](float v) { e->preferredHeight = v; }, to, d, e);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    // The sequence joins the list like a single tween and gets its time from Update.
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

// ---- control ----

int Tweens::Kill(const Object* target, bool complete) {
    // Passes the address of the Object base, which is what SetTarget stored, so the comparison of
    // keys holds for derived types too.
    return Kill(static_cast<const void*>(target), complete);
}
int Tweens::Kill(const void* key, bool complete) {
    // Tweens without a target have a null key, so a null argument would otherwise match every one
    // of them.
    if (!key) return 0;
    int n = 0;
    for (const auto& t : ByKey(key)) {
        // A callback from an earlier tween in this loop may have ended this one already; it is
        // then not counted.
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}
int Tweens::Complete(const Object* target) {
    return Complete(static_cast<const void*>(target));
}
int Tweens::Complete(const void* key) {
    // As in Kill, null must not reach the tweens that have no target.
    if (!key) return 0;
    int n = 0;
    for (const auto& t : ByKey(key)) {
        if (!t->IsActive()) continue;
        t->Complete();
        ++n;
    }
    return n;
}
bool Tweens::IsTweening(const Object* target) {
    return IsTweening(static_cast<const void*>(target));
}
bool Tweens::IsTweening(const void* key) {
    if (!key) return false;
    // A tween still waiting out its delay counts as playing; a paused one does not, although Kill
    // and Complete would find it.
    for (const auto& t : ByKey(key))
        if (t->IsPlaying()) return true;
    return false;
}
int Tweens::KillAll(bool complete) {
    // Works on a copy, so tweens made by the callbacks raised here are not killed along with the
    // rest.
    const auto snapshot = Active();
    int n = 0;
    for (const auto& t : snapshot) {
        if (!t->IsActive() || t->isInSequence()) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}
// Includes paused tweens; the members of a sequence are left out.
int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(Active().begin(), Active().end(), [](const TweenPtr& t) {
        return t->IsActive() && !t->isInSequence();
    }));
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    const int frame = Time::frameCount();
    // A callback may add tweens while the loop runs. The copy keeps the iteration valid and also
    // keeps each tween alive until the loop is done.
    const auto snapshot = Active();
    for (const auto& t : snapshot) {
        // Checked when the tween's turn comes, since an earlier callback in this frame may have
        // killed or paused it.
        if (!t->IsActive() || t->isInSequence() || t->IsPaused()) continue;
        if (t->createdFrame() == frame) continue;  // made during this frame: from the next
        try {
            t->Advance(t->isUnscaled() ? unscaledDelta : scaledDelta);
            // Goto marks a tween complete without killing it, so OnKill follows OnComplete here,
            // within the same frame.
            if (t->IsComplete() && t->IsActive()) t->Kill(false);
        } catch (const std::exception& e) {
            // A throwing callback would throw again every frame: the tween ends here.
            Debug::LogException(e);
            // Ends the tween without raising OnKill, and the loop goes on with the others.
            t->KillSilently();
        }
    }
    // Removal waits until the loop is over and works on the real list, so tweens added by
    // callbacks stay. Those placed in a sequence since they were added leave here too.
    std::erase_if(Active(), [](const TweenPtr& t) { return !t->IsActive() || t->isInSequence(); });
}

void Tweens::Reset() {
    // Raises no callbacks. Handles held elsewhere stay valid but read as inactive, which the
    // clearing of the list alone would not bring about.
    for (const auto& t : Active()) t->KillSilently();
    Active().clear();
}

}  // namespace Engine::Tweening

namespace Engine {
void RegisterTweenHooks() {
    // Clears the list first, so the first update does not run tweens from an earlier session.
    Tweening::Tweens::Reset();
    PlayerLoop::AddSystem(LoopPhase::Update, "Engine.Tween", [] {
        // Passes both deltas, and Update picks one for each tween by its unscaled setting.
        Tweening::Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    });
}
}  // namespace Engine
