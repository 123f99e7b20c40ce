#include "sdk/replay/core/EventBuffer.h"

#include "engine/core/Exceptions.h"
#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

EventBuffer::EventBuffer(int memoryCapacity) : memoryCapacity_(memoryCapacity) {
    if (memoryCapacity <= 0)
        throw Engine::ArgumentOutOfRangeException(
            "The capacity must be above zero. (Parameter 'memoryCapacity')");
}

bool EventBuffer::Append(const std::string& name, const std::string& userId,
                         std::shared_ptr<const BufferedEvent::PropertyMap> properties) {
    if (ReplayText::IsBlank(name)) return false;
    if (!properties || properties->empty()) properties = BufferedEvent::EmptyProperties();
    std::lock_guard guard(lock_);
    BufferedEvent event{nextSequence_++, name, userId, std::move(properties)};
    if (events_.size() >= static_cast<size_t>(memoryCapacity_)) {
        events_.pop_front();
        evicted_.fetch_add(1);
    }
    events_.push_back(std::move(event));
    return true;
}

std::vector<BufferedEvent> EventBuffer::Events() const {
    std::lock_guard guard(lock_);
    return {events_.begin(), events_.end()};
}

}  // namespace OstrimCore
