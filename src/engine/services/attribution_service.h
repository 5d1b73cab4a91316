#pragma once

#include <map>
#include <string>

namespace engine {

using TextMap = std::map<std::string, std::string>;

struct AdRevenue {
    std::string monetisingNetwork;
    int mediationNetwork = 0;  ///< One of the service's own codes.
    double amount = 0;
    std::string currency;
    TextMap details;
};

/// Learns what each installation earns from ads.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void StartAdRevenue() = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEvent(std::string_view name, const TextMap& values) = 0;
};

}  // namespace engine
