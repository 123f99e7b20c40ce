#pragma once

#include "engine/core/Event.h"

namespace Engine::UI {

// A widget event (a button's click, a slider's change) with listeners that can be added,
// removed one by one or all at once. Listeners run in the order they were added; an
// exception leaves the call (the pointer dispatch logs it).
template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) { event_.Add(std::move(listener)); }
    bool RemoveListener(const Listener& listener) { return event_.Remove(listener); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t listenerCount() const { return event_.Count(); }
    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace Engine::UI
