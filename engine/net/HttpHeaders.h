#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Http {

// Header fields in the order given; names compare without regard to case. Values are kept
// as they are: nothing is merged. The client refuses to send a name that is not a token or
// a value holding CR, LF or NUL (IsValidName, IsValidValue).
class Headers {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    // Replaces every field of that name by one.
    void Set(const std::string& name, std::string value);
    void Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    // The first value of the name.
    std::optional<std::string> Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    void Clear() { fields_.clear(); }
    // Appends text to the value of the last field (a folded continuation line).
    void AppendToLast(std::string_view text);

    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }

    static bool NameEquals(std::string_view a, std::string_view b);
    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);

private:
    std::vector<Field> fields_;
};

}  // namespace Engine::Http
