#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The debugging proxy of the analytics uploads: plain HTTP proxying through the given host
// on port 8888, never bypassed.
class ZantryWebProxy {
public:
    explicit ZantryWebProxy(std::string proxyServer) : proxyServer_(std::move(proxyServer)) {}

    std::string GetProxy(const std::string& /*destination*/) const {
        return "http://" + proxyServer_ + ":8888";
    }
    bool IsBypassed(const std::string& /*destination*/) const { return false; }

private:
    std::string proxyServer_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
