#pragma once

namespace Engine::Android {

// Registers the Android platform classes the program reaches by name: the engine player,
// Build and Build$VERSION, UUID, MediaDrm, Uri, Settings$Secure, Locale, BackupManager
// and ActivityManager$MemoryInfo.
void RegisterPlatformClasses();

// Registers the Google Play services clients: the advertising-id client, the app-set
// client and Tasks.await.
void RegisterPlayServicesClasses();

}  // namespace Engine::Android
