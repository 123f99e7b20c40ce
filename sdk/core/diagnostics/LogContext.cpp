#include "sdk/core/diagnostics/LogContext.h"

#include <algorithm>

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
// Every context alive; each adds itself when made and leaves when destroyed.
struct ContextList {
    std::mutex mutex;
    std::vector<LogContext*> contexts;
};
ContextList& Contexts() {
    static ContextList list;
    return list;
}
}  // namespace

LogContext::LogContext(std::string name) : name_(std::move(name)) {
    ContextList& list = Contexts();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.contexts.push_back(this);
}

LogContext::~LogContext() {
    ContextList& list = Contexts();
    std::lock_guard<std::mutex> lock(list.mutex);
    std::erase(list.contexts, this);
}

std::shared_ptr<Threading::LazyRef<LogCategory>> LogContext::GetOrCreateCategory(
    const std::string& name) {
    return GetOrCreateCategory(name, LogChannelType::All);
}

std::shared_ptr<Threading::LazyRef<LogCategory>> LogContext::GetOrCreateCategory(
    const std::string& name, LogChannelType channelType) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = categories_.find(name);
    if (it != categories_.end()) return it->second;
    const std::string contextName = name_;
    auto lazy = std::make_shared<Threading::LazyRef<LogCategory>>(
        [contextName, name, channelType] {
            return std::make_shared<LogCategory>(contextName, name, channelType);
        },
        Threading::LazyThreadSafetyMode::ExecutionAndPublication);
    categories_.emplace(name, lazy);
    return lazy;
}

void LogContext::ResetServiceCaches() {
    std::vector<std::shared_ptr<LogCategory>> categories;
    {
        ContextList& list = Contexts();
        std::lock_guard<std::mutex> lock(list.mutex);
        for (LogContext* context : list.contexts) {
            std::lock_guard<std::mutex> inner(context->mutex_);
            for (auto& [name, lazy] : context->categories_)
                if (lazy->IsValueCreated()) categories.push_back(lazy->Reference());
        }
    }
    for (auto& category : categories) category->ResetServiceCache();
}

}  // namespace Zantry::Moxel::Core::Diagnostics
