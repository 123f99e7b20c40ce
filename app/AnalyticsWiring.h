#pragma once

namespace App {

// The analytics parts the SDK host reaches through its bindings: funnels, campaign
// attribution and the conversion events of closed ads.
void BindAnalyticsParts();

// The outside analytics destinations' factories (GameAnalytics, Firebase, Adjust, MAX event
// tracking, TikTok), registered with the hub at load time, and what Firebase push messaging
// reads and where its token goes; then the destinations' privacy entries and the QEL
// network's.
void RegisterAnalyticsProviders();

// The settings' integration checks, run once before the first scene; each finding is logged
// on the integration-check category.
void RegisterIntegrationChecks();

}  // namespace App
