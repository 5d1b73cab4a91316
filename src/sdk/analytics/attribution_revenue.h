#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics/analytics.h"

namespace Quorvel {

/// Logs each paid impression as an analytics event, and reports its revenue to the attribution service.
class AttributionRevenue final : public engine::Component, public IAnalyticsRevenue {
public:
    static void Describe(engine::Type<AttributionRevenue>& type);

    void Init() override;
    void SendRevenueEvent(const ImpressionData& data) override;
    void SendAOARevenue(double revenue) override;
    void SendEvent(std::string_view eventName, const engine::TextMap& values) override;

private:
    void LogImpression(const ImpressionData& data) const;

    std::string adImpression = "ad_impression_vantor_mediation";
    int networkType = 2;  ///< The attribution service's code for the mediation network.
};

}  // namespace Quorvel
