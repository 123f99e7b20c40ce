#include "engine/android/ContentResolverObject.h"

#include "engine/android/AndroidJavaException.h"

namespace Engine::Android {

UriObject::UriObject(std::string text)
    : JavaObject("android.net.Uri$StringUri"), text_(std::move(text)) {
    DefineMethod("toString", [this](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(text_);
    });
}

std::string UriObject::authority() const {
    const size_t scheme = text_.find("://");
    if (scheme == std::string::npos) return "";
    const size_t start = scheme + 3;
    const size_t end = text_.find_first_of("/?#", start);
    return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

CursorObject::CursorObject(std::vector<std::string> columns,
                           std::vector<std::vector<std::string>> rows)
    : JavaObject("android.database.MatrixCursor"),
      columns_(std::move(columns)),
      rows_(std::move(rows)) {
    auto requireOpen = [this] {
        if (closed_)
            ThrowJava(JavaExceptions::IllegalState,
                      "attempt to re-open an already-closed object: " + className());
    };
    DefineMethod("moveToFirst", [this, requireOpen](const JavaArgs& a) {
        a.Expect(0);
        std::lock_guard<std::mutex> lock(mutex_);
        requireOpen();
        position_ = 0;
        return JavaValue(!rows_.empty());
    });
    DefineMethod("getColumnCount", [this, requireOpen](const JavaArgs& a) {
        a.Expect(0);
        std::lock_guard<std::mutex> lock(mutex_);
        requireOpen();
        return JavaValue(static_cast<int32_t>(columns_.size()));
    });
    DefineMethod("getString", [this, requireOpen](const JavaArgs& a) {
        a.Expect(1);
        const int32_t column = a.Int(0);
        std::lock_guard<std::mutex> lock(mutex_);
        requireOpen();
        if (position_ < 0 || position_ >= static_cast<int>(rows_.size()))
            ThrowJava(JavaExceptions::CursorIndexOutOfBounds, "Index " + std::to_string(position_) +
                                                                  " requested, with a size of " +
                                                                  std::to_string(rows_.size()));
        const auto& row = rows_[static_cast<size_t>(position_)];
        if (column < 0 || column >= static_cast<int>(row.size()))
            ThrowJava(JavaExceptions::CursorIndexOutOfBounds,
                      "Requested column: " + std::to_string(column) +
                          ", # of columns: " + std::to_string(row.size()));
        return JavaValue(row[static_cast<size_t>(column)]);
    });
    DefineMethod("close", [this](const JavaArgs& a) {
        a.Expect(0);
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        return JavaValue();
    });
}

ContentResolverObject::ContentResolverObject()
    : JavaObject("android.app.ContextImpl$ApplicationContentResolver") {
    DefineMethod("query", [](const JavaArgs& a) {
        a.Expect(5);
        auto uri = a.ObjectAs<UriObject>(0);
        a.Strings(1);
        a.NullableString(2);
        a.Strings(3);
        a.NullableString(4);
        if (uri->authority() != ServicesAuthority) return JavaValue();
        return JavaValue(std::make_shared<CursorObject>(std::vector<std::string>{"key", "value"},
                                                        std::vector<std::vector<std::string>>{}));
    });
}

}  // namespace Engine::Android
