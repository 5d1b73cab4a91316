/*
 * Reports what ads have earned. A paid impression from the mediation goes out twice, first as an
 * analytics event and then as revenue to the attribution service. App-open revenue goes to the
 * attribution service alone, under a fixed source name and network type, because only an amount is
 * known for it. Both services are looked up at each use, so the component holds nothing but its
 * two settings.
 */
#include "sdk/analytics/attribution_revenue.h"

#include "engine/scene/describe.h"
#include "engine/services/analytics_service.h"
#include "engine/services/service.h"

namespace Quorvel {
namespace {

// Goes out with each amount, so callers must pass US dollars.
constexpr const char* kCurrency = "USD";
constexpr int kAppOpenNetworkType = 1;

engine::IAttributionService& Attribution() {
    return engine::Service<engine::IAttributionService>();
}

}  // namespace

ENGINE_TYPE(AttributionRevenue);

void AttributionRevenue::Describe(engine::Type<AttributionRevenue>& type) {
    type.Field("adImpression", &AttributionRevenue::adImpression)
        .Field("networkType", &AttributionRevenue::networkType);
}

void AttributionRevenue::Init() {
    Attribution().StartAdRevenue();
}

void AttributionRevenue::SendRevenueEvent(const ImpressionData& data) {
    LogImpression(data);
    engine::TextMap details = {
        {"country", data.Country}, {"ad_unit", data.AdUnit}, {"ad_type", data.AdFormat}, {"placement", data.Placement}};
    // The key is left out when there is no payload, not sent with an empty value.
    if (!data.EcpmPayload.empty()) details["ecpm_payload"] = data.EcpmPayload;
    Attribution().ReportAdRevenue({data.AdNetwork, networkType, data.Revenue, kCurrency, std::move(details)});
}

void AttributionRevenue::LogImpression(const ImpressionData& data) const {
    // The names differ from those of the attribution details: the unit is `ad_unit_name` here and
    // `ad_unit` there.
    const engine::AnalyticsParameter parameters[] = {
        {"ad_platform", data.AdPlatform}, {"ad_source", data.AdNetwork}, {"ad_unit_name", data.AdUnit},
        {"currency", kCurrency},          {"value", data.Revenue},       {"placement", data.Placement},
        {"country_code", data.Country},   {"ad_format", data.AdFormat},
    };
    engine::Service<engine::IAnalyticsService>().LogEvent(adImpression, parameters);
}

void AttributionRevenue::SendAOARevenue(double revenue) {
    Attribution().ReportAdRevenue({"appopenads", kAppOpenNetworkType, revenue, kCurrency});
}

void AttributionRevenue::SendEvent(std::string_view eventName, const engine::TextMap& values) {
    Attribution().SendEvent(eventName, values);
}

}  // namespace Quorvel
