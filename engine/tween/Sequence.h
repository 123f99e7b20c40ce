#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine::Tweening {

// Tweens on one timeline. Append puts a tween after everything so far, Join starts it with
// the last appended one, Insert at a time; intervals and callbacks take places on the
// timeline too. A tween given to a sequence is run by it (not on its own) and must not
// have started; an endless one runs a single pass there.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    size_t size() const { return items_.size(); }

protected:
    void Capture() override {}
    void Apply(float eased) override;

private:
    void Rewind() override;
    bool CanAdd(const TweenPtr& tween) const;
    void Place(float start, const TweenPtr& tween);
    struct Item {
        TweenPtr tween;
        float start = 0;
    };
    struct Callback {
        float time = 0;
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    float lastAppendStart_ = 0;
    float lastPosition_ = -1;  // timeline position last shown, -1 before the first
    int lastPass_ = -1;
};

}  // namespace Engine::Tweening
