#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/TypeRegistry.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelDebugSelection.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServiceAddresses.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelParsedConfig.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Turns configuration documents into typed records and answers typed reads. Records are
// keyed by their class's full type name; only classes registered in the engine's type
// registry are ever built from a document (any other key is skipped, its raw text kept).
// Every read returns a private deep copy. The live tables are swapped whole, so a reader
// on another thread sees either the old or the new document; they change only on the
// main thread.
class ZantryOrvelConfigurationManager {
public:
    static constexpr const char* ZantryConfigKey = "Zantry_Config";
    static constexpr const char* ZantryDebugKey = "Zantry_Debug";
    static constexpr const char* DefaultFolder = "DefaultJsons/";
    static constexpr const char* LogTag = "ZantryOrvelConfigurationManager";

    using ParameterCapture = std::function<ZantryOrvelParameters()>;

    // Builds the service addresses for the saved server choice, then loads the local
    // configuration (the cache, else the build-time document).
    explicit ZantryOrvelConfigurationManager(ZantryOrvelServiceAddresses addresses = {});
    ZantryOrvelConfigurationManager(const ZantryOrvelConfigurationManager&) = delete;
    ZantryOrvelConfigurationManager& operator=(const ZantryOrvelConfigurationManager&) = delete;

    // --- Typed reads -------------------------------------------------------------------------

    // A copy of the first record of T, or none.
    template <class T>
    std::shared_ptr<T> GetItem() const {
        const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Find<T>();
        if (!type) return nullptr;
        for (const auto& record : RecordsOf(*type))
            if (auto copy = As<T>(record, *type)) return copy;
        return nullptr;
    }

    // GetItem, or a new T with its field initialisers.
    template <class T>
    std::shared_ptr<T> GetItemOrDefault() const {
        if (auto item = GetItem<T>()) return item;
        return std::make_shared<T>();
    }

    // Copies of every record of T in document order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItems() const {
        std::vector<std::shared_ptr<T>> out;
        if (const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Find<T>())
            AppendCopies(RecordsOf(*type), *type, out);
        return out;
    }

    // GetItems; when empty, the build's default records of T ("DefaultJsons/" + full type
    // name); when there are none either, one new T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsOrDefaults() {
        auto items = GetItems<T>();
        if (!items.empty()) return items;
        if (const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Find<T>())
            AppendCopies(GetOrParseDefaults(*type), *type, items);
        if (items.empty()) items.push_back(std::make_shared<T>());
        return items;
    }

    // Copies of the records of every registered concrete subclass of T, in registration
    // order, then those of T itself.
    template <class T>
    std::vector<std::shared_ptr<T>> GetSubclassesItems() const {
        std::vector<std::shared_ptr<T>> out;
        const ::Engine::TypeInfo* base = ::Engine::TypeRegistry::Find<T>();
        if (!base) return out;
        for (const ::Engine::TypeInfo* type : GetSubclassTypes(*base))
            AppendCopies(RecordsOf(*type), *base, out);
        return out;
    }

    // Copies of the live records of `type`, or none; the facade reads by run-time type.
    RecordList CopiesOf(const ::Engine::TypeInfo& type) const;

    // --- Parsing and applying ----------------------------------------------------------------

    // Parses and applies on this thread; false (live state unchanged) for a malformed
    // document or an unreadable "Zantry_Config".
    bool ParseConfiguration(const std::string& json);
    // Parses without touching anything shared; none for an empty or unusable text.
    static std::shared_ptr<const ZantryOrvelParsedConfig> ParseInBackground(
        const std::string& json);
    void ApplyPreParsed(const std::optional<std::string>& rawJson,
                        const std::shared_ptr<const ZantryOrvelParsedConfig>& parsed);
    void SaveAndApplyPreParsed(const std::string& rawJson,
                               const std::shared_ptr<const ZantryOrvelParsedConfig>& parsed);
    // Makes only the listed classes of a parsed document live.
    void ApplyPreParsedSelective(const ZantryOrvelParsedConfig& parsed,
                                 const std::vector<const ::Engine::TypeInfo*>& types);
    void SaveConfig(const std::string& text);
    bool SaveAndRefreshConfig(const std::string& text);
    // Reset, then the build-time document when it parses; nothing is stored.
    void ApplyDefaultConfiguration();
    void Reset();
    void LoadLocalConfiguration();

    JsonTable GetJsonConfigurations() const;
    std::optional<std::string> GetJsonConfigurations(const std::string& key) const;
    static std::string GetKeyForType(const ::Engine::TypeInfo& type);
    static std::vector<const ::Engine::TypeInfo*> GetSubclassTypes(const ::Engine::TypeInfo& base);
    RecordList GetOrParseDefaults(const ::Engine::TypeInfo& type);
    // The A/B record of a document text, or none.
    static std::shared_ptr<ZantryConfig> GetZantryConfig(const std::string& text);

    int Generation() const { return generation_.load(std::memory_order_acquire); }
    bool WasSeededFromPrebuilt() const { return seeded_.load(std::memory_order_acquire); }
    std::shared_ptr<const ZantryConfig> CurrentZantryConfig() const;
    std::shared_ptr<const ZantryDebug> CurrentZantryDebug() const;
    std::optional<std::string> RawConfig() const;

    // --- Request addresses -------------------------------------------------------------------

    // The parameters the default address carries (the request-parameter providers).
    void SetParameterCapture(ParameterCapture capture);

    // The settings address of the server chosen at construction, or of the server saved now
    // when forNextSession.
    std::string GetBaseConfigURL(bool forNextSession) const;
    const std::string& HealthCheckUrl() const { return healthCheckUrl_; }
    std::string GetConfigurationURL(bool forNextSession);
    // The simulation, sandbox or default address; the snapshot is set only for the default.
    std::string GetConfigurationUrl(const ParameterCapture& captureParameters,
                                    std::optional<ZantryOrvelParamSnapshot>& snapshot,
                                    bool forNextSession);
    // Throws ArgumentException when the parameters already hold "bundle_id", "app_version"
    // or "platform".
    std::string CreateDefaultConfigurationURL(const ZantryOrvelParameters* parameters,
                                              const std::string& bundleId,
                                              const std::string& platform,
                                              const std::string& version,
                                              bool forNextSession) const;
    std::string CreateSimulationURL(const std::string& appId, const std::string& platform,
                                    const std::string& version, Status versionStatus,
                                    const std::vector<std::string>& segmentIds,
                                    const std::optional<std::vector<std::string>>& abtestIds,
                                    const std::optional<std::vector<std::string>>& cohortIds,
                                    bool forNextSession) const;
    std::string CreateSandboxURL(const std::string& appId, const std::string& sandBoxId,
                                 bool forNextSession) const;
    static bool ShouldUseSimulationURL();
    std::string LastConfigurationUrl() const;

    static constexpr const char* Platform = "android";

private:
    struct LiveState {
        RecordTable configurations;
        JsonTable jsonConfigurations;
        std::shared_ptr<const ZantryConfig> zantryConfig;
        std::shared_ptr<const ZantryDebug> zantryDebug;
    };

    template <class T>
    static std::shared_ptr<T> As(const ::Engine::AnyRecord& record,
                                 const ::Engine::TypeInfo& type) {
        auto copy = CopyOf(record).template As<T>();
        if (!copy) LogNotA(type);
        return copy;
    }
    template <class T>
    static void AppendCopies(const RecordList& records, const ::Engine::TypeInfo& type,
                             std::vector<std::shared_ptr<T>>& out) {
        for (const auto& record : records)
            if (auto copy = As<T>(record, type)) out.push_back(std::move(copy));
    }
    static ::Engine::AnyRecord CopyOf(const ::Engine::AnyRecord& record);
    static void LogNotA(const ::Engine::TypeInfo& type);

    RecordList RecordsOf(const ::Engine::TypeInfo& type) const;
    // The records of a class registered after `live` was read, from its own JSON text.
    RecordList LateRecordsOf(const ::Engine::TypeInfo& type,
                             const std::shared_ptr<const LiveState>& live) const;
    std::shared_ptr<const LiveState> Live() const;
    void Publish(std::shared_ptr<const LiveState> state);
    std::string BaseAddress(ZantryOrvelServerType server) const;

    ZantryOrvelServiceAddresses addresses_;
    std::string baseConfigUrl_;
    std::string healthCheckUrl_;

    mutable std::mutex mutex_;
    std::shared_ptr<const LiveState> live_;
    std::optional<std::string> rawConfig_;
    std::string lastConfigurationUrl_;
    ParameterCapture parameterCapture_;
    std::shared_ptr<const std::unordered_map<const ::Engine::TypeInfo*, RecordList>>
        parsedDefaults_;

    // Read once per live document: a module may register its record classes only when it
    // starts, after the document was read at load time.
    mutable std::weak_ptr<const LiveState> lateFor_;
    mutable std::unordered_map<const ::Engine::TypeInfo*, RecordList> late_;

    std::atomic<int> generation_{0};
    std::atomic<bool> seeded_{false};
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
