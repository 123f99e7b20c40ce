/*
 * Walks the causes of an exception, renders an exception as text and copies one that is known only
 * by reference. The three operations share two ideas: InnerOf finds the causes in either a
 * ChainedException or a std::nested_exception, and CapturedException remembers the type name of
 * what it copied. That lets a captured exception be walked, printed or captured again like the one
 * it came from.
 */
#include "sdk/core/diagnostics/ExceptionExtensions.h"

#include <algorithm>

#include "sdk/core/diagnostics/ChainedException.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
// What Capture produces: the original's message, type name and causes.
class CapturedException final : public ChainedException {
public:
    CapturedException(const std::exception& original, std::vector<std::exception_ptr> inner,
                      bool aggregate)
        : ChainedException(original.what(), std::move(inner)),
          typeName_(TypeNameOf(original)),
          aggregate_(aggregate) {}
    bool IsAggregate() const override { return aggregate_; }

    // A captured copy reports the type it was taken from.
    static std::string TypeNameOf(const std::exception& e) {
        // Capturing a copy again keeps the first type name; typeid would give CapturedException
        // instead.
        if (auto* captured = dynamic_cast<const CapturedException*>(&e)) return captured->typeName_;
        return Utils::TypeName::Of(typeid(e));
    }

private:
    std::string typeName_;
    bool aggregate_;
};

// Rethrowing is the standard way to look inside an exception_ptr. An empty pointer or an exception
// not derived from std::exception gives null, which the walk skips. The result is a borrowed
// pointer that does not extend the exception's life.
const std::exception* Resolve(const std::exception_ptr& p) {
    if (!p) return nullptr;
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

std::vector<std::exception_ptr> InnerOf(const std::exception& e) {
    if (auto* chained = dynamic_cast<const ChainedException*>(&e))
        return chained->InnerExceptions();
    // A nested_exception created while no exception was being handled holds a null pointer, which
    // counts as having no cause.
    if (auto* nested = dynamic_cast<const std::nested_exception*>(&e))
        if (nested->nested_ptr()) return {nested->nested_ptr()};
    return {};
}

bool IsAggregate(const std::exception& e) {
    auto* chained = dynamic_cast<const ChainedException*>(&e);
    return chained && chained->IsAggregate();
}
}  // namespace

std::vector<const std::exception*> ExceptionExtensions::EnumerateExceptions(
    const std::exception& exception) {
    std::vector<const std::exception*> out;
    std::vector<const std::exception*> stack{&exception};
    while (!stack.empty()) {
        const std::exception* e = stack.back();
        stack.pop_back();
        // Compared by address, so a cause reached by two paths is listed once, while two separate
        // objects with equal text are both listed.
        if (std::find(out.begin(), out.end(), e) != out.end()) continue;
        out.push_back(e);
        const std::vector<std::exception_ptr> inner = InnerOf(*e);
        if (IsAggregate(*e)) {
            // The last one pushed is popped first: an aggregate holding A and then B, neither with
            // causes, gives the aggregate, B, A.
            for (const auto& p : inner)
                if (const std::exception* x = Resolve(p)) stack.push_back(x);
        } else if (!inner.empty()) {
            // Outside an aggregate only the first inner exception is followed, even if more are
            // stored.
            if (const std::exception* x = Resolve(inner.front())) stack.push_back(x);
        }
    }
    return out;
}

std::string ExceptionExtensions::ToText(const std::exception& exception) {
    return CapturedException::TypeNameOf(exception) + ": " + exception.what();
}

// Copying through the base reference would slice off the derived type and its causes, so both are
// read from the live object first and stored in the copy.
std::exception_ptr ExceptionExtensions::Capture(const std::exception& exception) {
    return std::make_exception_ptr(
        CapturedException(exception, InnerOf(exception), IsAggregate(exception)));
}

}  // namespace Zantry::Moxel::Core::Diagnostics
