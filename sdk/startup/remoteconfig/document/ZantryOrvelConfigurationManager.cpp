/*
 * Turns a JSON document into tables of typed records and raw texts, and makes them live as one new
 * state. The walk over the document fills a local result and touches no member, so it can run on
 * another thread; applying puts that result into a fresh LiveState, and Publish swaps it in and
 * raises the generation that snapshots compare. Reads take the current state under mutex_, look up
 * the class's list and hand out copies after the lock is released. The raw document text is kept
 * beside the state, not in it, and is set in separate steps.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"

#include <chrono>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPrebuiltData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelRequest.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelTypes.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using ::Engine::Json;
using ::Engine::TypeInfo;
using ::Engine::TypeRegistry;

constexpr const char* Tag = ZantryOrvelConfigurationManager::LogTag;

Core::Diagnostics::LogCategory& Log() {
    return ZantryOrvelLogger::Main();
}

// A missing, empty or whitespace-only text counts as nothing stored, which sends
// LoadLocalConfiguration on to the build-time document instead of to a parse error.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (char c : *text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    return true;
}

std::string Compact(const Json& value) {
    return ::Engine::JsonUtility::Dump(value);
}

// Throws for text that is not JSON and also for valid JSON with another root, such as [1]. The
// callers catch it and answer false or null.
Json ParseDocument(const std::string& text) {
    ::Engine::JsonReadResult result;
    auto root = ::Engine::JsonUtility::Parse(text, &result);
    if (!root) throw ::Engine::FormatException(result.ErrorText());
    if (!root->is_object())
        throw ::Engine::FormatException("expected a JSON object, got " +
                                        ZantryOrvelRequest::TokenKind(*root));
    return std::move(*root);
}

// The elements of a class's array that read as records of it; the others are logged.
RecordList ReadElements(const TypeInfo& type, const Json& array) {
    // A bad element costs only itself: [{...}, 5, {...}] gives at most two records, in document
    // order. A record's position in the list can therefore differ from its position in the array.
    RecordList records;
    for (const Json& element : array) {
        if (!element.is_object()) {
            Log().WarnTagFormat(Tag,
                                "Skipping element for \"{0}\": value is {1}, expected an object",
                                {type.fullName(), ZantryOrvelRequest::TokenKind(element)});
            continue;
        }
        ::Engine::JsonReadResult result;
        ::Engine::AnyRecord record = ZantryOrvelRequest::ReadRecord(type, element, result);
        if (!record) {
            const ::Engine::FormatException error(result.ErrorText());
            Log().ExceptionTag(
                error, Tag,
                "Error when deserializing " + type.fullName() + ":\n" + Compact(element));
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// What one walk found. When formatError is set the walk stopped early and the tables are partial,
// so a caller must test the flag before it uses them.
struct WalkResult {
    RecordTable records;
    JsonTable json;
    std::shared_ptr<const ZantryConfig> zantryConfig;
    std::shared_ptr<const ZantryDebug> zantryDebug;
    bool formatError = false;
};

// Reads one special entry; none (after the warning) for a null value. A value that cannot
// be read throws.
template <class T>
::Engine::AnyRecord ReadSpecial(const std::string& key, const Json& value) {
    // Null is milder than unreadable: it only leaves this record out, while a throw from here
    // under ZantryConfigKey makes the walk reject the whole document.
    if (value.is_null()) {
        Log().WarnTag(Tag, "Configuration key \"" + key + "\" is null");
        return {};
    }
    const TypeInfo* type = TypeRegistry::Find<T>();
    if (!type) throw ::Engine::InvalidOperationException(key + " has no registered record type");
    ::Engine::JsonReadResult result;
    ::Engine::AnyRecord record = ZantryOrvelRequest::ReadRecord(*type, value, result);
    if (!record) throw ::Engine::FormatException(result.ErrorText());
    return record;
}

WalkResult WalkJsonDictionary(const Json& root) {
    WalkResult out;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        try {
            // The text is stored before the value is judged, so it stays available when the key is
            // skipped below. LateRecordsOf depends on this for classes registered after the walk.
            out.json[key] = Compact(value);
            if (key == ZantryOrvelConfigurationManager::ZantryConfigKey) {
                ::Engine::AnyRecord record = ReadSpecial<ZantryConfig>(key, value);
                if (!record) continue;
                out.zantryConfig = record.As<ZantryConfig>();
                // The record is also entered as a list of one, so typed reads such as GetItem find
                // it through the same table as array records.
                out.records[record.type()] = RecordList{record};
            } else if (key == ZantryOrvelConfigurationManager::ZantryDebugKey) {
                ::Engine::AnyRecord record = ReadSpecial<ZantryDebug>(key, value);
                if (!record) continue;
                out.zantryDebug = record.As<ZantryDebug>();
                out.records[record.type()] = RecordList{record};
            } else {
                // Only registered record classes are built; anything else is skipped.
                const TypeInfo* type = TypeRegistry::Find(key);
                if (!type || !type->isRecord()) continue;
                if (!value.is_array()) {
                    Log().ErrorTagFormat(
                        Tag, "Skipping configuration key \"{0}\": value is {1}, expected an array",
                        {key, ZantryOrvelRequest::TokenKind(value)});
                    continue;
                }
                // An empty array, or one with no readable element, still makes an entry. RecordsOf
                // then returns the empty list without trying LateRecordsOf, and GetItemsOrDefaults
                // moves on to the default records.
                out.records[type] = ReadElements(*type, value);
            }
        } catch (const std::exception& e) {
            // Only the A/B record is fatal to the document. An exception under another key drops
            // that key's records, keeps any text already stored for it and lets the loop go on.
            if (key == ZantryOrvelConfigurationManager::ZantryConfigKey) {
                out.formatError = true;
                Log().ExceptionTag(
                    e, Tag,
                    "Rejecting configuration payload: key \"" + key + "\" could not be read");
                return out;
            }
            Log().ExceptionTag(e, Tag, "Skipping configuration key \"" + key + "\"");
        }
    }
    return out;
}

// Shared by all managers, with its own mutex because GetSubclassTypes is static and has no mutex_
// to take.
struct SubclassCache {
    std::mutex mutex;
    std::unordered_map<const TypeInfo*, std::vector<const TypeInfo*>> byBase;
};
SubclassCache& Subclasses() {
    static SubclassCache cache;
    return cache;
}

void WarnSharedOnce(const TypeInfo& type) {
    static std::mutex mutex;
    static std::set<const TypeInfo*> warned;
    {
        std::lock_guard lock(mutex);
        // insert reports false for a class already in the set, so each class is warned about once
        // per process. The block ends before the log call, so logging does not run under this
        // lock.
        if (!warned.insert(&type).second) return;
    }
    Log().WarnTag(Tag, type.fullName() +
                           " is shared between callers instead of copied, because it cannot be "
                           "copied. Mutating it from game code also changes what ZantryOrvel "
                           "returns to every other caller.");
}

}  // namespace

ZantryOrvelConfigurationManager::ZantryOrvelConfigurationManager(
    ZantryOrvelServiceAddresses addresses)
    : addresses_(std::move(addresses)), live_(std::make_shared<LiveState>()) {
    // Must come before LoadLocalConfiguration: ReadSpecial throws when a special record has no
    // registered type, and for "Zantry_Config" that would reject the saved document.
    RegisterZantryOrvelTypes();
    const ZantryOrvelServerType server = ZantryOrvelPersistentData::SavedServer();
    baseConfigUrl_ = BaseAddress(server) + "/api/settings";
    healthCheckUrl_ = BaseAddress(server) + "/api/health-check";
    LoadLocalConfiguration();
}

// --- Reads ------------------------------------------------------------------------------------

std::shared_ptr<const ZantryOrvelConfigurationManager::LiveState>
ZantryOrvelConfigurationManager::Live() const {
    // The lock covers only the pointer copy. The returned pointer keeps its state alive after a
    // swap, so a read that does several lookups should hold one result instead of calling Live()
    // again. It is never null: the constructor and each caller of Publish supply a state.
    std::lock_guard lock(mutex_);
    return live_;
}

void ZantryOrvelConfigurationManager::Publish(std::shared_ptr<const LiveState> state) {
    {
        std::lock_guard lock(mutex_);
        live_ = std::move(state);
    }
    // Raised after the swap on purpose. A snapshot that reads between the two steps stores the new
    // record under the old number and just reads again next time; in the other order it could keep
    // the old record under the new number until the next change.
    generation_.fetch_add(1, std::memory_order_acq_rel);
}

RecordList ZantryOrvelConfigurationManager::RecordsOf(const TypeInfo& type) const {
    auto live = Live();
    auto it = live->configurations.find(&type);
    // A missing entry may only mean that the class was not registered when the document was
    // walked, so the raw text gets a second look.
    return it == live->configurations.end() ? LateRecordsOf(type, live) : it->second;
}

RecordList ZantryOrvelConfigurationManager::LateRecordsOf(
    const TypeInfo& type, const std::shared_ptr<const LiveState>& live) const {
    const std::string key = GetKeyForType(type);
    auto text = live->jsonConfigurations.find(key);
    // The two special records are objects, not arrays, and the walk alone reads them, so they are
    // left out here.
    if (text == live->jsonConfigurations.end() || !type.isRecord() || key == ZantryConfigKey ||
        key == ZantryDebugKey)
        return {};
    {
        std::lock_guard lock(mutex_);
        // late_ belongs to one live state. When another state is live the lists are dropped, and
        // the weak pointer lets the old state be freed meanwhile.
        if (lateFor_.lock() != live) {
            late_.clear();
            lateFor_ = live;
        }
        if (auto it = late_.find(&type); it != late_.end()) return it->second;
    }
    ::Engine::JsonReadResult result;
    // Parsed without the lock so that other readers need not wait. Two threads may both parse the
    // same text; emplace then keeps the first list.
    auto json = ::Engine::JsonUtility::Parse(text->second, &result);
    RecordList records;
    if (json && json->is_array()) records = ReadElements(type, *json);
    std::lock_guard lock(mutex_);
    // Another thread may have moved the cache to a different state during the parse. The records
    // are then returned to this caller but not stored. A list that came out empty is stored too,
    // so the text is not parsed again for this state.
    if (lateFor_.lock() == live) late_.emplace(&type, records);
    return records;
}

RecordList ZantryOrvelConfigurationManager::CopiesOf(const TypeInfo& type) const {
    RecordList out;
    for (const auto& record : RecordsOf(type)) out.push_back(CopyOf(record));
    return out;
}

::Engine::AnyRecord ZantryOrvelConfigurationManager::CopyOf(const ::Engine::AnyRecord& record) {
    if (!record) return {};
    ::Engine::AnyRecord copy = record.DeepCopy();
    // A record that yields no deep copy is handed out itself, so the read still succeeds, but
    // callers then share one object.
    if (copy) return copy;
    WarnSharedOnce(*record.type());
    return record;
}

// Reached from As when a copy cannot be had as the requested class; the read carries on with the
// next record.
void ZantryOrvelConfigurationManager::LogNotA(const TypeInfo& type) {
    Log().ErrorTag(Tag, "A cached item is not a " + type.fullName() + " and was skipped.");
}

std::shared_ptr<const ZantryConfig> ZantryOrvelConfigurationManager::CurrentZantryConfig() const {
    return Live()->zantryConfig;
}

std::shared_ptr<const ZantryDebug> ZantryOrvelConfigurationManager::CurrentZantryDebug() const {
    return Live()->zantryDebug;
}

// The text can be one that failed to parse: LoadLocalConfiguration sets it before parsing. Do not
// take it as proof that the live records match.
std::optional<std::string> ZantryOrvelConfigurationManager::RawConfig() const {
    std::lock_guard lock(mutex_);
    return rawConfig_;
}

JsonTable ZantryOrvelConfigurationManager::GetJsonConfigurations() const {
    // Copies the whole table; for a single key the overload below copies one text only.
    return Live()->jsonConfigurations;
}

std::optional<std::string> ZantryOrvelConfigurationManager::GetJsonConfigurations(
    const std::string& key) const {
    auto live = Live();
    auto it = live->jsonConfigurations.find(key);
    if (it == live->jsonConfigurations.end()) return std::nullopt;
    return it->second;
}

// Must agree with the keys WalkJsonDictionary tests, since LateRecordsOf and
// ApplyPreParsedSelective use the result to look up raw texts.
std::string ZantryOrvelConfigurationManager::GetKeyForType(const TypeInfo& type) {
    if (type.type() == typeid(ZantryConfig)) return ZantryConfigKey;
    if (type.type() == typeid(ZantryDebug)) return ZantryDebugKey;
    return type.fullName();
}

std::vector<const TypeInfo*> ZantryOrvelConfigurationManager::GetSubclassTypes(
    const TypeInfo& base) {
    SubclassCache& cache = Subclasses();
    std::lock_guard lock(cache.mutex);
    auto it = cache.byBase.find(&base);
    if (it != cache.byBase.end()) return it->second;
    std::vector<const TypeInfo*> types = TypeRegistry::GetSubclasses(base);
    // The base goes last, which gives GetSubclassesItems its order; a base with no subclasses
    // still gives a list of one.
    types.push_back(&base);
    cache.byBase.emplace(&base, types);
    return types;
}

RecordList ZantryOrvelConfigurationManager::GetOrParseDefaults(const TypeInfo& type) {
    {
        std::lock_guard lock(mutex_);
        if (parsedDefaults_) {
            auto it = parsedDefaults_->find(&type);
            if (it != parsedDefaults_->end()) return it->second;
        }
    }
    // Stays empty when the resource is missing or not an array. That empty list is remembered as
    // well, so later calls neither load the resource nor log the error again.
    RecordList records;
    if (auto text = ::Engine::Resources::LoadText(std::string(DefaultFolder) + type.fullName())) {
        ::Engine::JsonReadResult result;
        auto json = ::Engine::JsonUtility::Parse(*text, &result);
        if (json && json->is_array())
            records = ReadElements(type, *json);
        else
            Log().ErrorTag(Tag, "The default records of " + type.fullName() +
                                    " are not a JSON array and were ignored.");
    }
    std::lock_guard lock(mutex_);
    // The stored map is const and is replaced, not edited: with A already held, asking for B
    // builds a new map of A and B. The copy is made under the lock so that an entry added by
    // another thread during the parse is not lost.
    auto next =
        parsedDefaults_
            ? std::make_shared<std::unordered_map<const TypeInfo*, RecordList>>(*parsedDefaults_)
            : std::make_shared<std::unordered_map<const TypeInfo*, RecordList>>();
    next->emplace(&type, records);
    parsedDefaults_ = std::move(next);
    return records;
}

std::shared_ptr<ZantryConfig> ZantryOrvelConfigurationManager::GetZantryConfig(
    const std::string& text) {
    try {
        const Json root = ParseDocument(text);
        auto it = root.find(ZantryConfigKey);
        // Testing for null here avoids the warning ReadSpecial would log. A missing record, a null
        // one and an unreadable document all give nullptr to the caller.
        if (it == root.end() || it->is_null()) return nullptr;
        return ::Engine::AnyRecord(ReadSpecial<ZantryConfig>(ZantryConfigKey, *it))
            .As<ZantryConfig>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// --- Parsing and applying ------------------------------------------------------------------------

bool ZantryOrvelConfigurationManager::ParseConfiguration(const std::string& json) {
    try {
        WalkResult walk = WalkJsonDictionary(ParseDocument(json));
        // Leaves before Publish, so the live state and the generation stay as they were.
        if (walk.formatError) return false;
        auto state = std::make_shared<LiveState>();
        state->jsonConfigurations = std::move(walk.json);
        state->zantryConfig = std::move(walk.zantryConfig);
        state->zantryDebug = std::move(walk.zantryDebug);
        state->configurations = std::move(walk.records);
        Publish(std::move(state));
        return true;
    } catch (const std::exception& e) {
        Log().ExceptionTag(
            e, Tag,
            "ParseConfiguration error \xE2\x80\x94 URL: \"" + LastConfigurationUrl() + "\"");
        return false;
    }
}

std::shared_ptr<const ZantryOrvelParsedConfig> ZantryOrvelConfigurationManager::ParseInBackground(
    const std::string& json) {
    if (json.empty()) return nullptr;
    try {
        // The time covers both the JSON parse and the building of records, cut to whole
        // milliseconds: 2.9 ms is reported as 2.
        const auto start = std::chrono::steady_clock::now();
        WalkResult walk = WalkJsonDictionary(ParseDocument(json));
        // A partial walk is dropped here, so a non-null result always comes from a complete one.
        if (walk.formatError) return nullptr;
        auto parsed = std::make_shared<ZantryOrvelParsedConfig>();
        parsed->Configurations = std::move(walk.records);
        parsed->JsonConfigurations = std::move(walk.json);
        parsed->AbConfig = std::move(walk.zantryConfig);
        parsed->DebugConfig = std::move(walk.zantryDebug);
        parsed->ParseDurationMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
        return parsed;
    } catch (const std::exception& e) {
        Log().ExceptionTag(e, Tag, "ParseInBackground \xE2\x80\x94 deserialization failed.");
        return nullptr;
    }
}

void ZantryOrvelConfigurationManager::ApplyPreParsed(
    const std::optional<std::string>& rawJson,
    const std::shared_ptr<const ZantryOrvelParsedConfig>& parsed) {
    {
        // The block must end before Publish, which takes the same non-recursive mutex. The raw
        // text is replaced even when `parsed` is null; the records and the generation then stay
        // unchanged.
        std::lock_guard lock(mutex_);
        rawConfig_ = rawJson;
    }
    if (!parsed) return;
    auto state = std::make_shared<LiveState>();
    // Copied, not moved as in ParseConfiguration, because `parsed` is const and the caller may
    // still hold it.
    state->configurations = parsed->Configurations;
    state->jsonConfigurations = parsed->JsonConfigurations;
    state->zantryConfig = parsed->AbConfig;
    state->zantryDebug = parsed->DebugConfig;
    Publish(std::move(state));
}

void ZantryOrvelConfigurationManager::SaveAndApplyPreParsed(
    const std::string& rawJson, const std::shared_ptr<const ZantryOrvelParsedConfig>& parsed) {
    // Nothing here checks the text against `parsed`. The caller must pass the text that `parsed`
    // was made from, because a later LoadLocalConfiguration reads the saved text, not these
    // records.
    SaveConfig(rawJson);
    ApplyPreParsed(rawJson, parsed);
}

void ZantryOrvelConfigurationManager::ApplyPreParsedSelective(
    const ZantryOrvelParsedConfig& parsed, const std::vector<const TypeInfo*>& types) {
    auto current = Live();
    // Starts from a copy of the live state and overlays the listed classes: with A, B and C live
    // and only B listed, A and C keep their current records. A listed class with no list in
    // `parsed` keeps its current one.
    auto state = std::make_shared<LiveState>(*current);
    for (const TypeInfo* type : types) {
        if (!type) continue;
        if (auto it = parsed.Configurations.find(type); it != parsed.Configurations.end())
            state->configurations[type] = it->second;
        const std::string key = GetKeyForType(*type);
        if (auto it = parsed.JsonConfigurations.find(key); it != parsed.JsonConfigurations.end())
            state->jsonConfigurations[key] = it->second;
        if (type->type() == typeid(ZantryConfig)) state->zantryConfig = parsed.AbConfig;
        if (type->type() == typeid(ZantryDebug)) state->zantryDebug = parsed.DebugConfig;
    }
    // One swap for the whole selection, so a reader never sees half of it. The generation goes up
    // by one whatever the number of classes, and the raw document text is left alone.
    Publish(std::move(state));
}

void ZantryOrvelConfigurationManager::SaveConfig(const std::string& text) {
    ZantryOrvelPersistentData::SetSavedConfig(text);
}

bool ZantryOrvelConfigurationManager::SaveAndRefreshConfig(const std::string& text) {
    // Parsing comes first so that a rejected text does not replace the saved one.
    if (!ParseConfiguration(text)) return false;
    SaveConfig(text);
    {
        std::lock_guard lock(mutex_);
        rawConfig_ = text;
    }
    // The live document now comes from the caller's text, so it no longer counts as seeded from
    // the build.
    seeded_.store(false, std::memory_order_release);
    return true;
}

// Empties the live records only; the raw text and the saved document stay, and the generation
// still goes up so that snapshots let go of old records.
void ZantryOrvelConfigurationManager::Reset() {
    Publish(std::make_shared<LiveState>());
    seeded_.store(false, std::memory_order_release);
}

void ZantryOrvelConfigurationManager::LoadLocalConfiguration() {
    // Clears first, so that a failed parse below leaves an empty document instead of the previous
    // one. On a new manager the generation is 1 after this step and 2 once a document has been
    // parsed.
    Reset();
    const std::optional<std::string> saved = ZantryOrvelPersistentData::SavedConfig();
    {
        std::lock_guard lock(mutex_);
        rawConfig_ = saved;
    }
    if (!IsBlank(saved)) {
        // A cache that does not parse leaves the document empty; the build-time document
        // is not tried behind it.
        ParseConfiguration(*saved);
        return;
    }
    auto prebuilt = ZantryOrvelPrebuiltData::GetAsAsset();
    if (!prebuilt) return;
    {
        std::lock_guard lock(mutex_);
        rawConfig_ = prebuilt->Json();
    }
    if (!IsBlank(prebuilt->Json()) && ParseConfiguration(prebuilt->Json())) {
        // Only a document that parsed is saved. A later load then has a saved text to start from
        // and does not set the seeded flag, which marks the load that did the copying.
        SaveConfig(prebuilt->Json());
        seeded_.store(true, std::memory_order_release);
    }
}

void ZantryOrvelConfigurationManager::ApplyDefaultConfiguration() {
    Reset();
    {
        std::lock_guard lock(mutex_);
        rawConfig_.reset();
    }
    auto prebuilt = ZantryOrvelPrebuiltData::GetAsAsset();
    // Unlike LoadLocalConfiguration, this sets the raw text only after a successful parse, so it
    // stays unset on failure. The lock is taken after ParseConfiguration returns, because that
    // call locks mutex_ itself through Publish and would deadlock under it.
    if (prebuilt && !IsBlank(prebuilt->Json()) && ParseConfiguration(prebuilt->Json())) {
        std::lock_guard lock(mutex_);
        rawConfig_ = prebuilt->Json();
    }
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
