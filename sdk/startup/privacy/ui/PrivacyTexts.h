#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Privacy::UI {

// The screens' texts sent by the privacy service: a JSON object of texts, each with its
// markers replaced as it is read.
class PrivacyTexts {
public:
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    // Throws Engine::FormatException("Couldn't parse text to json.") when the document is
    // not a JSON object; members that are not texts are left out.
    static PrivacyTexts Parse(const std::string& document, const Replacements& replacements);

    // The text of a key; empty when the document has none.
    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const { return texts_.count(key) != 0; }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace Zantry::Moxel::Privacy::UI
