/*
 * Builds log categories lazily per context and lets static calls reach every live context through
 * one shared list. A lookup stores a lazy wrapper; the category is built when the wrapper is first
 * dereferenced, and then takes over a switch already stored under its full name. Switches sit in a
 * table of their own, so they can precede a category and outlast a context. Where locks nest, the
 * list's mutex comes first and a context's mutex second.
 */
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
    // Built at the latest inside the first LogContext constructor. Statics die in reverse order of
    // completed construction, so a static context can still lock the list in its destructor.
    static ContextList list;
    return list;
}

// Category switches by full name, kept for categories made after they were set.
struct SwitchTable {
    std::mutex mutex;
    std::unordered_map<std::string, bool> enabled;
};
SwitchTable& Switches() {
    static SwitchTable table;
    return table;
}
void ApplySwitch(LogCategory& category) {
    SwitchTable& table = Switches();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto it = table.enabled.find(category.Name());
    if (it != table.enabled.end()) category.SetEnabled(it->second);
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
    // Held from the search to the insertion, so two threads asking for a new name cannot each
    // store a wrapper.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = categories_.find(name);
    if (it != categories_.end()) return it->second;
    // The factory captures copies rather than `this`, because a caller may dereference the wrapper
    // after the context is gone.
    const std::string contextName = name_;
    auto lazy = std::make_shared<Threading::LazyRef<LogCategory>>(
        [contextName, name, channelType] {
            auto category = std::make_shared<LogCategory>(contextName, name, channelType);
            ApplySwitch(*category);
            return category;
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
    // Runs after both locks are released; the collected shared pointers keep the categories alive
    // until then.
    for (auto& category : categories) category->ResetServiceCache();
}

void LogContext::SetCategoryEnabled(const std::string& fullName, bool enabled) {
    {
        // Stored before the contexts are scanned, so a category added after the scan reads the new
        // value at creation. The block ends before any category is made, since ApplySwitch locks
        // this same non-recursive mutex.
        SwitchTable& table = Switches();
        std::lock_guard<std::mutex> lock(table.mutex);
        table.enabled[fullName] = enabled;
    }
    std::vector<std::shared_ptr<Threading::LazyRef<LogCategory>>> matches;
    {
        ContextList& list = Contexts();
        std::lock_guard<std::mutex> lock(list.mutex);
        for (LogContext* context : list.contexts) {
            std::lock_guard<std::mutex> inner(context->mutex_);
            for (auto& [name, lazy] : context->categories_)
                if (context->name_ + "." + name == fullName) matches.push_back(lazy);
        }
    }
    // Made here if need be: a category whose creation read the old switch while it was
    // being set still ends with the new one.
    for (auto& lazy : matches) lazy->Reference()->SetEnabled(enabled);
}

bool LogContext::IsCategoryEnabled(const std::string& fullName) {
    {
        ContextList& list = Contexts();
        std::lock_guard<std::mutex> lock(list.mutex);
        for (LogContext* context : list.contexts) {
            std::lock_guard<std::mutex> inner(context->mutex_);
            // An unmade category is skipped rather than created by a query; the table then answers
            // for it.
            for (auto& [name, lazy] : context->categories_)
                if (lazy->IsValueCreated() && context->name_ + "." + name == fullName)
                    return lazy->Reference()->Enabled();
        }
    }
    SwitchTable& table = Switches();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto it = table.enabled.find(fullName);
    return it == table.enabled.end() || it->second;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
