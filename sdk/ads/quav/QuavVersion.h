#pragma once

namespace Zantry::QUAV {

// The client library's release. Only EnginePluginVersion is read by code.
struct QuavVersion {
    static constexpr const char* EnginePluginVersion = "3.1.0";
    static constexpr const char* AndroidSdkVersion = "4.30.0";
    static constexpr const char* AndroidMaxAdapterVersion = "4.30.0.1";
    static constexpr const char* AndroidIronSourceAdapterVersion = "5.9.0";
    static constexpr const char* iOSSdkVersion = "4.30.0";
    static constexpr const char* iOSMaxAdapterVersion = "4.30.0.1";
    static constexpr const char* iOSIronSourceAdapterVersion = "5.6.0.0";
};

}  // namespace Zantry::QUAV
