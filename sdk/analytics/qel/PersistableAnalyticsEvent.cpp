#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"

#include "sdk/analytics/qel/QelJsonWriter.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string PersistableAnalyticsEvent::ToJson() const {
    QelJsonWriter writer;
    writer.Object(values_);
    return writer.Take();
}

}  // namespace Zantry::Moxel::Internal::Analytics
