#pragma once

#include <string>

#include "sdk/ads/quav/QuavSdkUtils.h"

namespace Zantry::QUAV {

// An ad as the plug-in reports it in one event. The texts of AdFormat and CreativeId and the
// unit of Revenue are the plug-in's; this side only carries them.
class QuavAdInfo {
public:
    QuavAdInfo() = default;
    // Reads "name", "id", "adFormat", "revenue" and "creativeId" with their defaults.
    explicit QuavAdInfo(const Internal::QuavEventMap* map);

    const std::string& Name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    const std::string& Id() const { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    const std::string& AdFormat() const { return adFormat_; }
    void SetAdFormat(std::string value) { adFormat_ = std::move(value); }
    double Revenue() const { return revenue_; }
    void SetRevenue(double value) { revenue_ = value; }
    const std::string& CreativeId() const { return creativeId_; }
    void SetCreativeId(std::string value) { creativeId_ = std::move(value); }

    // "[QuavAdInfo: name=..., id=..., adFormat=..., revenue=..., creativeId=...]"
    std::string ToString() const;

private:
    std::string name_;
    std::string id_;
    std::string adFormat_;
    double revenue_ = 0;
    std::string creativeId_;
};

}  // namespace Zantry::QUAV
