#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/sys/CancellationToken.h"

namespace Engine {

// Signals cancellation to its tokens. Copies share one source. Callbacks registered on
// the tokens run on the thread that calls Cancel (for CancelAfter, a pool thread).
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Cancels itself after the delay.
    explicit CancellationTokenSource(std::chrono::milliseconds delay);

    // Cancelled as soon as any of the tokens is cancelled (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(
        const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const;

    // Both throw ObjectDisposedException after Dispose.
    void Cancel();
    // Replaces an earlier pending CancelAfter; a negative delay removes it.
    void CancelAfter(std::chrono::milliseconds delay);
    // Cancels unless disposed; never throws.
    bool TryCancel();

    // Drops the links and the pending timed cancel. Tokens keep their current state.
    void Dispose();
    bool IsDisposed() const;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Engine
