/*
 * Builds and reads a map of backend values, each held as a number, a text or neither. The builder
 * gathers entries by name, with a later one replacing an earlier one, and Build copies them into a
 * shared const object. The readers return false and leave the output untouched when a name is
 * absent or its value does not fit the type asked for.
 */
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamEcho.h"

#include <cmath>

#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

ZantryOrvelParamEcho::Builder& ZantryOrvelParamEcho::Builder::Number(const std::string& name,
                                                                     double value) {
    if (name.empty()) return *this;
    EchoValue entry;
    if (std::isfinite(value)) {
        entry.IsNumber = true;
        entry.Number = value;
    }
    // NaN or an infinity leaves an entry with neither number nor text: Count includes it, but the
    // TryGet methods all fail on it.
    values_[name] = entry;
    return *this;
}

ZantryOrvelParamEcho::Builder& ZantryOrvelParamEcho::Builder::Text(
    const std::string& name, const std::optional<std::string>& value) {
    if (name.empty() || !value) return *this;
    EchoValue entry;
    entry.Text = value;
    // Numeric text is read back through its number, so "4.20" comes out of TryGetString as "4.2".
    if (const auto number = ZantryOrvelParamFormat::ParseFinite(*value)) {
        entry.IsNumber = true;
        entry.Number = *number;
    }
    values_[name] = entry;
    return *this;
}

std::shared_ptr<const ZantryOrvelParamEcho> ZantryOrvelParamEcho::Builder::Build() const {
    // Empty results share one instance, which spares an allocation.
    if (values_.empty()) return Empty();
    return std::make_shared<const ZantryOrvelParamEcho>(values_);
}

std::shared_ptr<const ZantryOrvelParamEcho> ZantryOrvelParamEcho::Empty() {
    static const auto empty =
        std::make_shared<const ZantryOrvelParamEcho>(std::map<std::string, EchoValue>{});
    return empty;
}

bool ZantryOrvelParamEcho::TryGetDouble(const std::string& name, double& value) const {
    const auto it = values_.find(name);
    if (it == values_.end() || !it->second.IsNumber) return false;
    value = it->second.Number;
    return true;
}

bool ZantryOrvelParamEcho::TryGetLong(const std::string& name, int64_t& value) const {
    double number = 0;
    if (!TryGetDouble(name, number)) return false;
    // Up to 2^53 a double holds every whole number exactly, and the bound also keeps the cast in
    // range. 2.5 fails because its truncation, 2, differs from it.
    if (std::fabs(number) > 9007199254740992.0 || std::trunc(number) != number) return false;
    value = static_cast<int64_t>(number);
    return true;
}

bool ZantryOrvelParamEcho::TryGetString(const std::string& name, std::string& value) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return false;
    if (it->second.IsNumber) {
        value = ZantryOrvelParamFormat::RoundTrip(it->second.Number);
        return true;
    }
    if (!it->second.Text) return false;
    value = *it->second.Text;
    return true;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
