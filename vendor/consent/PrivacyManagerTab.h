#pragma once

namespace Vendor::Consent {

// The tab the privacy manager opens on.
enum class PrivacyManagerTab { Default = 0, Purposes = 1, Vendors = 2, Features = 3 };

}  // namespace Vendor::Consent
