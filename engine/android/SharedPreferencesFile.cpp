/*
 * Keeps typed key-value pairs in memory and in one text file that is rewritten whole at each
 * write. Open hands out one shared store per path, and Load reads the file into a new one. Commit
 * writes the file first and changes memory only on success, while Apply changes memory first and
 * queues WriteApplied. diskMutex_ puts the writes in order and memoryMutex_ guards the entries;
 * where both are needed, diskMutex_ is taken first. Two generation counters tell whether the file
 * already holds what memory holds.
 */
#include "engine/android/SharedPreferencesFile.h"

#include <sys/stat.h>

#include <limits>
#include <sstream>

#include "engine/android/AndroidSettings.h"
#include "engine/android/AtomicFile.h"
#include "engine/android/BackgroundWriter.h"
#include "engine/core/Debug.h"
#include "engine/sys/AtomicReplace.h"

namespace Engine::Android {

namespace fs = std::filesystem;

namespace {
// Starts with '#', so Parse passes over it like any other comment line.
constexpr const char* kHeader = "# shared preferences 1";

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::shared_ptr<SharedPreferencesFile>>& Cache() {
    static std::map<std::string, std::shared_ptr<SharedPreferencesFile>> c;
    return c;
}

// A tab separates fields and a newline ends an entry, so neither may appear raw in a key or value.
// The backslash is doubled so that a real backslash followed by 't' does not read back as a tab.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes Escape. A backslash at the very end or before an unknown letter gives none, and Parse
// then counts the line as bad.
std::optional<std::string> Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The whole text must be one number that fits T. It is read as long long first, so "3000000000" is
// refused for int32_t instead of being cut down, and "12x" fails because input is left over.
template <class T>
std::optional<T> ParseNumber(const std::string& s) {
    std::istringstream in(s);
    long long v = 0;
    if (!(in >> v) || !in.eof()) return std::nullopt;
    if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        v > static_cast<long long>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(v);
}

void ApplyChanges(std::map<std::string, SharedPreferencesFile::Value>& entries,
                  const SharedPreferencesFile::Changes& changes) {
    for (const auto& [key, value] : changes) {
        if (value)
            entries[key] = *value;
        else
            entries.erase(key);
    }
}
}  // namespace

// The path is made absolute and normalised, so "a/../p" and "p" reach the same store; two stores
// on one file would overwrite each other's entries. Symbolic links are not resolved. The cache
// lock is held during Load, so two threads opening a file together cannot both create a store.
std::shared_ptr<SharedPreferencesFile> SharedPreferencesFile::Open(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    const std::string key = (ec ? file : absolute).lexically_normal().string();
    std::lock_guard<std::mutex> lock(CacheMutex());
    auto& slot = Cache()[key];
    if (!slot) slot = Load(key);
    return slot;
}

// Only the cache lets go. Code that still holds a store keeps using it, and the next Open reads
// the file again.
void SharedPreferencesFile::ForgetOpenFiles() {
    std::lock_guard<std::mutex> lock(CacheMutex());
    Cache().clear();
}

std::shared_ptr<SharedPreferencesFile> SharedPreferencesFile::Load(const fs::path& file) {
    auto prefs = std::make_shared<SharedPreferencesFile>(file);
    prefs->ReadFromDisk();
    return prefs;
}

SharedPreferencesFile::SharedPreferencesFile(fs::path file) : path_(std::move(file)) {}

void SharedPreferencesFile::ReadFromDisk() {
    // What a crash in the middle of a write left beside the file is of no use to anyone.
    RemoveStaleTemporaries(path_.string());
    std::string error;
    auto text = AtomicFile::Read(path_, &error);
    // No text and no error leaves the store empty but writable, as for a file not created yet.
    // With an error, the store is empty and refuses writes.
    if (!text) {
        if (!error.empty()) {
            // Writing over a file we could not read would lose it; refuse writes instead.
            unreadable_ = true;
            Engine::Debug::LogError("SharedPreferences: " + error +
                                    "; the file is left as it is and writes are refused");
        }
        return;
    }
    int bad = 0;
    auto entries = Parse(*text, &bad);
    // The next write holds only the entries that were parsed, so the skipped lines would be lost
    // without this copy. skip_existing keeps the earliest copy when the file is found damaged
    // again.
    if (bad > 0) {
        const fs::path copy = path_.string() + ".corrupt";
        std::error_code ec;
        fs::copy_file(path_, copy, fs::copy_options::skip_existing, ec);
        Engine::Debug::LogWarning("SharedPreferences: skipped " + std::to_string(bad) +
                                  " unreadable lines of " + path_.string() + " (copy kept in " +
                                  copy.string() + ")");
    }
    struct stat st {};
    // The mask 077 picks the group and other bits: mode 0644 leaves 044, so the file is cut back
    // to 0600.
    if (::stat(path_.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(path_.c_str(), 0600);
    std::lock_guard<std::mutex> lock(memoryMutex_);
    entries_ = std::move(entries);
}

std::optional<SharedPreferencesFile::Value> SharedPreferencesFile::Get(
    const std::string& key) const {
    std::lock_guard<std::mutex> lock(memoryMutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, SharedPreferencesFile::Value> SharedPreferencesFile::Entries() const {
    std::lock_guard<std::mutex> lock(memoryMutex_);
    return entries_;
}

// diskMutex_ is held to the end, so no other write comes between the snapshot and the file.
// memoryMutex_ is released during the write, so Get and Apply do not wait for the disk.
bool SharedPreferencesFile::Commit(const Changes& changes) {
    std::lock_guard<std::mutex> disk(diskMutex_);
    std::map<std::string, Value> next;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(memoryMutex_);
        next = entries_;
        generation = memoryGeneration_;
    }
    const std::map<std::string, Value> before = next;
    ApplyChanges(next, changes);
    // Nothing changes and nothing applied is still waiting: the file already says this.
    if (next == before && diskGeneration_ == generation) return true;
    // entries_ has not been touched yet, so a failed commit has nothing to undo.
    if (!WriteLocked(next)) return false;
    std::lock_guard<std::mutex> lock(memoryMutex_);
    // The changes are applied again instead of storing next, because an Apply may have changed
    // entries_ during the write and its values would be lost.
    ApplyChanges(entries_, changes);
    ++memoryGeneration_;
    // When an apply landed while we wrote, its own write is still queued.
    if (memoryGeneration_ == generation + 1) diskGeneration_ = memoryGeneration_;
    return true;
}

void SharedPreferencesFile::Apply(const Changes& changes) {
    {
        std::lock_guard<std::mutex> lock(memoryMutex_);
        ApplyChanges(entries_, changes);
        ++memoryGeneration_;
    }
    // The job holds a shared pointer, so the store lives until its write has run. This requires
    // that the store is owned by a shared_ptr, as Open and Load make it.
    BackgroundWriter::Post([self = shared_from_this()] { self->WriteApplied(); });
}

// Writes the whole map, not one caller's changes. After three quick applies the first job may
// write all three, and the others then find equal generations and return.
void SharedPreferencesFile::WriteApplied() {
    std::lock_guard<std::mutex> disk(diskMutex_);
    std::map<std::string, Value> snapshot;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(memoryMutex_);
        if (memoryGeneration_ == diskGeneration_) return;  // a later write already has it
        snapshot = entries_;
        generation = memoryGeneration_;
    }
    // Records the generation of the snapshot, not the current one, since a newer Apply may have
    // come in meanwhile. After a failure the counter stays behind, so the next Commit or Apply
    // writes these entries too.
    if (WriteLocked(snapshot)) diskGeneration_ = generation;
}

// The caller holds diskMutex_. False means the new entries were not stored.
bool SharedPreferencesFile::WriteLocked(const std::map<std::string, Value>& entries) {
    if (unreadable_) {
        Engine::Debug::LogError("SharedPreferences: not writing " + path_.string() +
                                ", which could not be read");
        return false;
    }
    if (AndroidSettings::SharedPreferencesWritesFail()) {
        Engine::Debug::LogWarning("SharedPreferences: write of " + path_.string() +
                                  " failed (scripted)");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(path_, Serialize(entries), &error)) {
        Engine::Debug::LogWarning("SharedPreferences: write failed: " + error);
        return false;
    }
    return true;
}

// One line per entry: type letter, key, value, as in "i", "request_count", "3" joined by tabs. The
// letter keeps an int and a long of equal value apart. The map is sorted, so equal maps give equal
// text.
std::string SharedPreferencesFile::Serialize(const std::map<std::string, Value>& entries) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : entries) {
        if (auto s = std::get_if<std::string>(&value))
            out += "s\t" + Escape(key) + "\t" + Escape(*s) + "\n";
        else if (auto i = std::get_if<int32_t>(&value))
            out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        else if (auto l = std::get_if<int64_t>(&value))
            out += "l\t" + Escape(key) + "\t" + std::to_string(*l) + "\n";
    }
    return out;
}

std::map<std::string, SharedPreferencesFile::Value> SharedPreferencesFile::Parse(
    const std::string& text, int* badLines) {
    std::map<std::string, Value> entries;
    int bad = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t a = line.find('\t');
        // The first search may fail; adding 1 to npos would wrap to 0 and start the second search
        // from the beginning.
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        // The first tab must be at index 1, because the type is exactly one letter.
        if (a != 1 || b == std::string::npos) {
            ++bad;
            continue;
        }
        // For "s", "name", "Bo" joined by tabs, a is 1 and b is 6: the key is the 4 characters
        // from index 2 and the value starts at 7.
        auto key = Unescape(line.substr(a + 1, b - a - 1));
        const std::string raw = line.substr(b + 1);
        if (!key) {
            ++bad;
            continue;
        }
        std::optional<Value> value;
        switch (line[0]) {
            case 's':
                if (auto s = Unescape(raw)) value = *s;
                break;
            case 'i':
                if (auto i = ParseNumber<int32_t>(raw)) value = *i;
                break;
            case 'l':
                if (auto l = ParseNumber<int64_t>(raw)) value = *l;
                break;
            default:
                break;
        }
        // Covers both an unknown type letter and a value that did not parse.
        if (!value) {
            ++bad;
            continue;
        }
        // When a key appears twice, the later line wins.
        entries[*key] = *value;
    }
    if (badLines) *badLines = bad;
    return entries;
}

}  // namespace Engine::Android
