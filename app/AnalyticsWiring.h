#pragma once

namespace App {

// The analytics parts the SDK host reaches through its bindings: funnels, campaign
// attribution and the conversion events of closed ads.
void BindAnalyticsParts();

}  // namespace App
