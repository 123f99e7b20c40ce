#pragma once

namespace App {

// Points the game's replay consent and user id at the consent platform's GDPR record and
// the analytics user id.
void BindReplaySources();

}  // namespace App
