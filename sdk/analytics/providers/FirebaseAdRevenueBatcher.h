#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/ads/ImpressionAdUnitFormat.h"
#include "sdk/analytics/providers/FirebaseConfigs.h"

namespace Zantry::Moxel::Internal::Analytics {

// Adds up small AdMob revenues per format (or for all formats) until the country's
// threshold is reached, then lets the provider send one event for the total. The pending
// amounts survive restarts in the key-value store. Add and Load may run on any thread; the
// store is written on the main thread only.
class FirebaseAdRevenueBatcher {
public:
    static constexpr const char* TAG = "FirebaseAdRevenueBatcher";
    static constexpr const char* kPendingKey = "ZantryMoxel.Firebase.AdRevenue.Pending";

    enum class Result : int32_t { Disabled = 0, Pending = 1, Send = 2 };

    struct Store {
        std::function<std::string(const std::string&)> get;
        std::function<void(const std::string&, const std::string&)> set;
        std::function<void()> flush;
        // The engine's persistent key-value store; its flush saves it.
        static Store KeyValueStore();
    };
    using ConfigSupplier = std::function<std::optional<FirebaseAdRevenueEventConfig>()>;
    using MainThreadRunner = std::function<void(std::function<void()>)>;

    explicit FirebaseAdRevenueBatcher(ConfigSupplier config, Store store = Store::KeyValueStore(),
                                      MainThreadRunner mainThread = {});

    // Reads the stored pending amounts; once.
    void Load();
    Result Add(double revenue, const std::string& country,
               std::optional<ImpressionAdUnitFormat> format, std::string& eventName, double& total);

    static std::string KeyOf(std::optional<ImpressionAdUnitFormat> format);
    double PendingOf(const std::string& key);

private:
    const FirebaseAdRevenueEventCountryItem* FindRule(const FirebaseAdRevenueEventConfig& config,
                                                      const std::string& country);

    ConfigSupplier config_;
    Store store_;
    MainThreadRunner mainThread_;
    std::mutex mutex_;
    std::map<std::string, double> _pending;
    bool _loaded = false;
    std::optional<std::string> _parsedCustomEvents;
    std::vector<FirebaseAdRevenueEventCountryItem> _countryItems;
};

}  // namespace Zantry::Moxel::Internal::Analytics
