/*
 * Keeps the table in memory and writes it out whole in the background. A change is made under the
 * data lock; RequestSave then raises the dirty flag and posts SaveLoop when none is running. The
 * loop makes passes until it finds the flag down, so many quick changes share a few writes. The
 * object must be owned by a shared_ptr, because the posted loop keeps it alive through
 * shared_from_this.
 */
#include "sdk/core/blackboard/PersistentData.h"

#include <nlohmann/json.hpp>

#include "engine/sys/EngineShutdown.h"
#include "engine/sys/ThreadPool.h"
#include "sdk/core/diagnostics/BlackboardLogger.h"

namespace Zantry::Moxel::Common {

using Core::Diagnostics::BlackboardLogger;

PersistentData::PersistentData(std::shared_ptr<FileIO> fileIO) : fileIO_(std::move(fileIO)) {
    // A save can still run when the process ends, and static destruction takes the logger
    // away in the reverse order things were made. So the pool, then the logger are made, and
    // only then is a drain of the pool registered for exit: it runs before the logger goes.
    static const bool drainedBeforeTheLoggerGoes = [] {
        ::Engine::ThreadPool::Shared();
        BlackboardLogger::Main();
        ::Engine::EngineShutdown::Register([] { ::Engine::ThreadPool::Shared().Drain(); });
        return true;
    }();
    (void)drainedBeforeTheLoggerGoes;
    // Needs no lock, as no other thread can hold the object yet.
    data_ = fileIO_->Load();
}

std::optional<std::string> PersistentData::Get(const std::string& key) const {
    std::lock_guard<std::mutex> lock(dataMutex_);
    const auto it = data_.find(key);
    // An entry with empty text reads as absent, yet it stays in the table, is saved and can be
    // removed. The JSON text of an empty string is two quote characters, so that value is still
    // found.
    if (it == data_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

bool PersistentData::HasKey(const std::string& key) const {
    return Get(key).has_value();
}

void PersistentData::Set(const std::string& key, std::string jsonText) {
    Store(key, std::move(jsonText));
    NoteStored(key);
}

void PersistentData::Store(const std::string& key, std::string jsonText) {
    std::lock_guard<std::mutex> lock(dataMutex_);
    data_[key] = std::move(jsonText);
}

void PersistentData::NoteStored(const std::string& key) {
    BlackboardLogger::Main().InfoTag(Tag, "Set key " + key);
    RequestSave();
}

bool PersistentData::Remove(const std::string& key) {
    {
        std::lock_guard<std::mutex> lock(dataMutex_);
        if (data_.erase(key) == 0) return false;
    }
    BlackboardLogger::Main().InfoTag(Tag, "Remove key " + key);
    RequestSave();
    return true;
}

// The lock covers the deletion too. A pass renames its copy either before this, and the file is
// deleted here, or after it, and the changed count makes the pass discard the copy.
void PersistentData::Clear() {
    std::lock_guard<std::mutex> lock(dataMutex_);
    data_.clear();
    ++clears_;
    try {
        fileIO_->DeleteFiles();
    } catch (const std::exception& e) {
        BlackboardLogger::Main().ErrorTag(Tag, e.what());
    }
}

std::map<std::string, std::string> PersistentData::Snapshot() const {
    std::lock_guard<std::mutex> lock(dataMutex_);
    return data_;
}

void PersistentData::RequestSave() {
    {
        std::lock_guard<std::mutex> lock(saveMutex_);
        // Raised under the lock SaveLoop uses to decide to stop: a running loop sees the flag, or
        // it has already lowered saveRunning_ and a new loop is posted here.
        dirty_ = true;
        if (saveRunning_) return;
        saveRunning_ = true;
    }
    // The loop runs on the pool, so no caller waits for the file.
    auto self = shared_from_this();
    ::Engine::ThreadPool::Shared().Post([self] { self->SaveLoop(); });
}

void PersistentData::SaveLoop() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(saveMutex_);
            if (!dirty_) {
                saveRunning_ = false;
                saveIdle_.notify_all();
                return;
            }
            // Lowered before the pass copies the table. A change made during the pass raises it
            // again and gets another pass; lowering it afterwards would lose that request.
            dirty_ = false;
        }
        // An exception that left the loop would leave saveRunning_ up, and no later request would
        // start a loop.
        try {
            SavePass();
        } catch (const std::exception& e) {
            BlackboardLogger::Main().ErrorTag(Tag, e.what());
        } catch (...) {
            BlackboardLogger::Main().ErrorTag(Tag, "unknown failure while saving");
        }
    }
}

void PersistentData::SavePass() {
    std::map<std::string, std::string> snapshot;
    uint64_t clears = 0;
    {
        std::lock_guard<std::mutex> lock(dataMutex_);
        snapshot = data_;
        clears = clears_;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, text] : snapshot) json[key] = text;
    // Invalid UTF-8 is written as the replacement character; the default handler would throw and
    // fail the whole save.
    fileIO_->WriteTemporary(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));

    std::lock_guard<std::mutex> lock(dataMutex_);
    if (clears != clears_) {
        // Cleared while this pass wrote: its copy is older than the clear.
        fileIO_->DiscardTemporary();
        return;
    }
    fileIO_->ReplaceWithTemporary();
}

// True means only that no loop runs: it is also the answer when no save was requested or when the
// last pass failed.
bool PersistentData::WaitForSaves(std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(saveMutex_);
    return saveIdle_.wait_for(lock, limit, [this] { return !saveRunning_; });
}

}  // namespace Zantry::Moxel::Common
