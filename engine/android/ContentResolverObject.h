#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaObject.h"

namespace Engine::Android {

// android.net.Uri, from Uri.parse.
class UriObject : public JavaObject {
public:
    explicit UriObject(std::string text);
    const std::string& text() const { return text_; }
    // "content://authority/path" -> "authority"
    std::string authority() const;

private:
    std::string text_;
};

// A cursor over a fixed result table.
class CursorObject : public JavaObject {
public:
    CursorObject(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows);

private:
    std::mutex mutex_;
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
    int position_ = -1;
    bool closed_ = false;
};

// ContentResolver.query. The services provider (authority com.google.android.gsf.gservices)
// exists but answers no row, as on a device without those services signed in; any other
// authority has no provider, so the query answers null.
class ContentResolverObject : public JavaObject {
public:
    static constexpr const char* ServicesAuthority = "com.google.android.gsf.gservices";
    ContentResolverObject();
};

}  // namespace Engine::Android
