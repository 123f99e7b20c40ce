#pragma once

#include <string>

// A duel portrait: face and hair sprite names (empty: none).
struct PvpAvatar {
    std::string Face;
    std::string Hair;
};
