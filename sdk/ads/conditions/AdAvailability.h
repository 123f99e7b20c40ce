#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Zantry::Moxel::Internal::Ads {

class ILoadable;
class IFullscreenController;

// Watches format objects and tells subscribers when "a rewarded video can be shown"
// changes: any watched object loaded. Every load start, load success, load failure and show
// end of a watched object recomputes it; subscribers hear only changes. The objects are
// held weakly: one that goes away simply stops counting. Main thread.
class AdAvailability {
public:
    AdAvailability() = default;
    ~AdAvailability();
    AdAvailability(const AdAvailability&) = delete;
    AdAvailability& operator=(const AdAvailability&) = delete;

    // The controller's loadable format objects; nothing for none.
    void Add(IFullscreenController* controller);
    // Each present object, in order; one added twice is watched twice.
    void Add(const std::vector<std::shared_ptr<ILoadable>>& loadables);
    // Stops watching everything (availability false).
    void Clear();
    bool IsAvailable() const { return _isAvailable; }
    bool IsAnyLoaded() const;
    void UpdateAvailability();
    void SetAvailability(bool availability);
    size_t WatchedCount() const { return _loadables.size(); }

    // Raised with the new value; subscribers are guarded one by one.
    Engine::Event<bool> OnChanged;
    // Raised after OnChanged(false).
    Engine::Event<> OnNotAvailable;

private:
    void Unsubscribe(ILoadable& loadable);

    std::vector<std::weak_ptr<ILoadable>> _loadables;
    bool _isAvailable = false;
};

}  // namespace Zantry::Moxel::Internal::Ads
