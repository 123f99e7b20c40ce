#pragma once

namespace App {

// The analytics parts the SDK host reaches through its bindings: funnels, campaign
// attribution and the conversion events of closed ads.
void BindAnalyticsParts();

// The outside analytics destinations' factories (GameAnalytics, Firebase), registered with
// the hub at load time, and what Firebase push messaging reads.
void RegisterAnalyticsProviders();

}  // namespace App
