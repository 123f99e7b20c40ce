#pragma once

// Registers the game shell's load-time work: the remote-setting record types by their
// document keys, and their init-finished fillers before the first scene is built, so they
// come before every scene object's init-finished subscription. Called by the app.
void RegisterGameShellHooks();
