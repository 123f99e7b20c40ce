#pragma once

#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// How a parameter's value combines across installs.
enum class ZantryOrvelParamMergeType { Device = 0, Sum = 1, Max = 2, Stored = 3 };
ENGINE_ENUM(ZantryOrvelParamMergeType, Device, Sum, Max, Stored)
enum class ZantryOrvelParamJsonKind { String = 0, Number = 1 };
ENGINE_ENUM(ZantryOrvelParamJsonKind, String, Number)
// Where the parameter goes on the wire.
enum class ZantryOrvelParamPlacement {
    ZoParam = 0,
    CustomParam = 1,
    TransportOwned = 2,
    HurlicZoParam = 3,
    HurlicRequestField = 4
};
ENGINE_ENUM(ZantryOrvelParamPlacement, ZoParam, CustomParam, TransportOwned, HurlicZoParam,
            HurlicRequestField)
// How the backend's echo of the parameter is kept and restored.
enum class ZantryOrvelParamWriteBack { Never = 0, Additive = 1, HighWater = 2, Derived = 3 };
ENGINE_ENUM(ZantryOrvelParamWriteBack, Never, Additive, HighWater, Derived)
enum class ZantryOrvelParamHurlicWire { FromJsonKind = 0, String = 1, Integer = 2 };
ENGINE_ENUM(ZantryOrvelParamHurlicWire, FromJsonKind, String, Integer)

struct ZantryOrvelParamDescriptor {
    std::string Name;
    ZantryOrvelParamMergeType MergeType = ZantryOrvelParamMergeType::Device;
    ZantryOrvelParamJsonKind JsonKind = ZantryOrvelParamJsonKind::String;
    ZantryOrvelParamPlacement Placement = ZantryOrvelParamPlacement::CustomParam;
    ZantryOrvelParamWriteBack WriteBack = ZantryOrvelParamWriteBack::Never;
    ZantryOrvelParamHurlicWire HurlicWire = ZantryOrvelParamHurlicWire::FromJsonKind;

    bool IsHurlicOnly() const {
        return Placement == ZantryOrvelParamPlacement::HurlicZoParam ||
               Placement == ZantryOrvelParamPlacement::HurlicRequestField;
    }
    // "name (merge, kind, placement, write-back wb)"
    std::string ToString() const;
    bool operator==(const ZantryOrvelParamDescriptor&) const = default;
};

// Every parameter the client knows, in the order write-back walks them.
class ZantryOrvelParamTable {
public:
    // The known descriptor, or the unknown one for that name (a custom text, never kept).
    static ZantryOrvelParamDescriptor Describe(const std::string& name);
    static bool IsKnown(const std::string& name);
    static const std::vector<ZantryOrvelParamDescriptor>& Known();
    // False for what the transports write themselves or send only to the backend.
    static bool BelongsOnDirectUrl(const std::string& name);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
