/*
 * Turns the remote refresh settings into the configuration that the refreshing banner view takes.
 * The optional JSON text maps readable ad source names to seconds; it is parsed, its names are
 * translated to ad source ids, and the rates are raised to the minimum on the way into the
 * configuration. Bad JSON costs only the per-source rates, since the general settings do not
 * depend on it.
 */
#include "sdk/ads/gma/AdMobBannerRefreshConfig.h"

#include <nlohmann/json.hpp>

#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Ads::Internal {

using Moxel::Internal::Ads::AdsLogger;

std::optional<std::string> AdMobBannerRefreshConfig::AdSourceId(const std::string& key) {
    // Allocated once and never freed, so the table stays usable while other static objects are
    // destroyed at exit. Ids are kept as text: 10568273599589928883, for one, does not fit a
    // signed 64-bit integer.
    static const auto* table = new std::map<std::string, std::string>{
        {"admob_network", "5450213213286189855"},
        {"applovin", "1063618907739174004"},
        {"applovin_bidding", "1328079684332308356"},
        {"dt_exchange", "2179455223494392917"},
        {"inmobi", "7681903010231960328"},
        {"inmobi_bidding", "8468954295581492586"},
        {"inmobi_exchange_bidding", "5264320421916134407"},
        {"ironsource", "6925240245545091930"},
        {"ironsource_ads_bidding", "1643326773739866623"},
        {"fyber", "4839637394546996422"},
        {"liftoff_monetize", "1953547073528090325"},
        {"liftoff_monetize_bidding", "4692500501762622185"},
        {"line_ads_network", "3025503711505004547"},
        {"mediated_house_ads", "6060308706800320801"},
        {"meta_audience_network", "10568273599589928883"},
        {"meta_audience_network_bidding", "11198165126854996598"},
        {"mintegral", "1357746574408896200"},
        {"mintegral_bidding", "6250601289653372374"},
        {"pangle", "4069896914521993236"},
        {"pangle_bidding", "3525379893916449117"},
        {"engine_ads", "4970775877303683148"},
        {"engine_ads_bidding", "7069338991535737586"},
    };
    const auto it = table->find(key);
    if (it == table->end()) return std::nullopt;
    return it->second;
}

// Absent or blank text and a JSON null give an empty map without a log line. A wrong type anywhere
// rejects the whole document, whereas an unknown name loses only its own entry.
std::map<std::string, int32_t> AdMobBannerRefreshConfig::GetAdSourceRefreshRates() const {
    std::map<std::string, int32_t> rates;
    if (!adSourceRefreshRatesJson ||
        adSourceRefreshRatesJson->find_first_not_of(" \t\r\n") == std::string::npos)
        return rates;
    // The ordered variant keeps the document's order, which decides between keys that differ only
    // in case: with "Pangle": 20 followed by "pangle": 40, the rate is 40.
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(*adSourceRefreshRatesJson);
        if (document.is_null()) return rates;
        if (!document.is_object()) throw std::invalid_argument("the document is not an object");
        // Checks all values before any is used, so no half-filled map can result. Both 30.5 and
        // "30" fail this test.
        for (const auto& [key, value] : document.items())
            if (!value.is_number_integer())
                throw std::invalid_argument("the value of '" + key + "' is not an integer");
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(TAG, std::string("Failed to parse ad source refresh rates json: ") +
                                            e.what());
        return {};
    }
    for (const auto& [key, value] : document.items()) {
        std::string lower = key;
        // Lowers ASCII letters only, independent of the locale, to match the table's keys.
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto source = AdSourceId(lower);
        if (!source) {
            AdsLogger::Main().WarnTag(
                TAG, "Unsupported ad source key '" + key + "' in the refresh rates json.");
            continue;
        }
        rates[*source] = value.get<int32_t>();
    }
    return rates;
}

// When the record is disabled, its buffer size and rates are ignored: the result is the plug-in's
// default configuration with a general rate of 15 seconds.
Vendor::GoogleMobileAds::BannerRefreshConfiguration AdMobBannerRefreshConfig::ToPluginConfiguration()
    const {
    auto configuration = Vendor::GoogleMobileAds::BannerRefreshConfiguration::Default();
    configuration.DefaultRefreshRateInSeconds = MIN_REFRESH_RATE_IN_SECONDS;
    if (!enabled) return configuration;
    configuration.BufferSize = adsBufferSize;
    configuration.DefaultRefreshRateInSeconds = ClampToMinRefreshRate(defaultRefreshRate);
    // Clamping happens here because the parsed rates are raw: 10 becomes 15, while 40 stays 40.
    for (const auto& [source, seconds] : GetAdSourceRefreshRates())
        configuration.AdSourceRefreshRatesInSeconds[source] = ClampToMinRefreshRate(seconds);
    return configuration;
}

}  // namespace Zantry::Moxel::Ads::Internal
