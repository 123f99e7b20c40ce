#pragma once

namespace App {

// The analytics parts the SDK host reaches through its bindings: funnels, campaign
// attribution and the conversion events of closed ads.
void BindAnalyticsParts();

// The outside analytics destinations' factories (GameAnalytics, Firebase, Adjust, MAX event
// tracking, TikTok), registered with the hub at load time, and what Firebase push messaging
// reads and where its token goes.
void RegisterAnalyticsProviders();

}  // namespace App
