#pragma once

#include <string>

#include "engine/core/Component.h"

// A label whose text is a key of the game's string table: the text is looked up when the
// label first shows. Without a localiser, or for a key the table lacks, the authored text
// stays.
class LocalizedLabel : public Engine::Component {
public:
    std::string key;

    void Start() override;
};
