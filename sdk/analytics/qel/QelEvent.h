#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/analytics/qel/QelSessionInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class QelEventBasicParameters;

// Which of a record's texts are known to be in the compact dumped form already (the SDK's own
// writer said so): those are not checked again when the line is written.
struct QelDumpedForm {
    bool data = false;
    bool context = false;
};

// One record of the default path: the common fields in their order, with the event's data
// and context kept as JSON texts until the record is written.
class QelEvent {
public:
    // Missing (left out of the line), text, integer or boolean.
    using Value = std::variant<std::monostate, std::string, int32_t, bool>;
    using Field = std::pair<const char*, Value>;
    using Callback = std::function<void(const QelEvent&)>;
    using DumpedForm = QelDumpedForm;

    // Builds the record now ("created_at" is this moment) and hands it to the callback.
    static void Create(const std::string& name, QelEventBasicParameters& parameters,
                       std::optional<std::string> jsonData,
                       std::optional<std::string> contextVariablesData,
                       std::optional<std::string> type, const Callback& callback,
                       std::optional<std::string> id, const QelSessionInfo& sessionInfo,
                       DumpedForm dumped = {});
    static QelEvent Build(const std::string& name, QelEventBasicParameters& parameters,
                          std::optional<std::string> jsonData,
                          std::optional<std::string> contextVariablesData,
                          std::optional<std::string> type, std::optional<std::string> id,
                          const QelSessionInfo& sessionInfo, DumpedForm dumped = {});

    // The record as one compact JSON object. Data or context text that is not JSON throws
    // (nlohmann's parse error, a std::exception).
    std::string ToJson() const;

    const std::string& name() const { return name_; }
    const std::vector<Field>& values() const { return values_; }
    const std::optional<std::string>& jsonData() const { return jsonData_; }
    const std::optional<std::string>& contextVariablesData() const { return contextData_; }
    // The value of a common field, none when it is absent or missing.
    const Value* Find(std::string_view key) const;

private:
    std::string name_;
    std::vector<Field> values_;
    std::optional<std::string> jsonData_;
    std::optional<std::string> contextData_;
    DumpedForm dumped_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
