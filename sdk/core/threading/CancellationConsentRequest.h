#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Task.h"
#include "sdk/core/IDisposable.h"
#include "sdk/core/threading/CancellationPolicy.h"

namespace Zantry::Moxel::Core::Threading {

// One piece of work shared by several callers, started at construction. Each caller joins
// with its own token; the policy decides when the callers' cancellations cancel the work.
// Registrations end when the work completes, so late cancellations change nothing.
template <class T>
class CancellationConsentRequest final : public IDisposable {
public:
    using Factory = std::function<::Engine::Task<T>(::Engine::CancellationToken)>;

    CancellationConsentRequest(const Factory& factory, CancellationPolicy policy)
        : state_(std::make_shared<State>(policy)) {
        task_ = factory(state_->cts.Token());
        std::weak_ptr<State> weak = state_;
        task_.OnCompleted(
            [weak] {
                if (auto s = weak.lock()) s->Complete();
            },
            ::Engine::ContinueOn::Inline);
    }
    ~CancellationConsentRequest() override {
        // Registrations hold the state weakly; dropping them here keeps nothing dangling.
        if (state_) state_->Complete();
    }

    // The shared work.
    const ::Engine::Task<T>& Task() const { return task_; }

    // Joins a caller. False when the request is disposed or the work was cancelled.
    bool TryRegisterCaller(::Engine::CancellationToken cancellationToken) {
        State& s = *state_;
        if (s.disposed.load(std::memory_order_acquire) || s.cts.IsCancellationRequested())
            return false;
        if (!cancellationToken.CanBeCanceled()) {
            // Counts for ever under CancelWhenAll: the callers can then never cancel it.
            if (s.policy == CancellationPolicy::CancelWhenAll)
                s.activeCallers.fetch_add(1, std::memory_order_acq_rel);
            return true;
        }
        std::weak_ptr<State> weak = state_;
        ::Engine::CancellationRegistration registration;
        if (s.policy == CancellationPolicy::CancelWhenAny) {
            registration = cancellationToken.Register([weak] {
                if (auto st = weak.lock()) st->cts.TryCancel();
            });
        } else {
            s.activeCallers.fetch_add(1, std::memory_order_acq_rel);
            registration = cancellationToken.Register([weak] {
                if (auto st = weak.lock())
                    if (st->activeCallers.fetch_sub(1, std::memory_order_acq_rel) == 1)
                        st->cts.TryCancel();
            });
        }
        s.Keep(std::move(registration));
        return true;
    }

    // Once: cancels the work and disposes the cancellation source.
    void Dispose() override {
        if (state_->disposed.exchange(true, std::memory_order_acq_rel)) return;
        state_->cts.TryCancel();
        state_->cts.Dispose();
    }

private:
    struct State {
        explicit State(CancellationPolicy p) : policy(p) {}
        void Keep(::Engine::CancellationRegistration registration) {
            std::lock_guard<std::mutex> lock(mutex);
            if (completed) return;  // disposed below, as the work is already over
            registrations.push_back(std::move(registration));
        }
        void Complete() {
            std::vector<::Engine::CancellationRegistration> ended;
            {
                std::lock_guard<std::mutex> lock(mutex);
                completed = true;
                ended.swap(registrations);
            }
            for (auto& r : ended) r.Dispose();
        }

        ::Engine::CancellationTokenSource cts;
        const CancellationPolicy policy;
        std::atomic<int> activeCallers{0};
        std::atomic<bool> disposed{false};
        std::mutex mutex;
        bool completed = false;
        std::vector<::Engine::CancellationRegistration> registrations;
    };

    std::shared_ptr<State> state_;
    ::Engine::Task<T> task_;
};

}  // namespace Zantry::Moxel::Core::Threading
