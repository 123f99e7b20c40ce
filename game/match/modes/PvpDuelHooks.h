#pragma once

// Registers the duel's remote-setting record by its document key, at once, and its
// init-finished fetch before the first scene is built. Called by the app.
void RegisterPvpDuelHooks();
