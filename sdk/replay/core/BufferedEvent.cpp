#include "sdk/replay/core/BufferedEvent.h"

namespace OstrimCore {

const std::shared_ptr<const BufferedEvent::PropertyMap>& BufferedEvent::EmptyProperties() {
    static const std::shared_ptr<const PropertyMap> empty = std::make_shared<const PropertyMap>();
    return empty;
}

}  // namespace OstrimCore
