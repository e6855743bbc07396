#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// What a codec knows about where it is: the document's name and the dotted path of the field
/// being handled ("stages[2]._levels[0]._sceneName").
struct FieldContext {
    std::string Source;
    std::string Path;
    /// Kept for codecs of object, asset and callback references (their resolver).
    void* References = nullptr;
    /// Errors reported so far; a clean pass leaves it at 0.
    int Errors = 0;
    /// When set, errors and warnings are not logged; the first error is kept in FirstError
    /// (callers that report failures in their own words).
    bool Quiet = false;
    std::string FirstError;

    /// Logs "<source>: field '<path>' <message>"; the parts that are empty are left out.
    void Error(std::string_view message);
    void Warning(std::string_view message);

private:
    std::string Describe(std::string_view message) const;
};

struct ReadContext : FieldContext {};
struct WriteContext : FieldContext {};

/// Appends one step to the context's path for its lifetime.
class ScopedField {
public:
    ScopedField(FieldContext& ctx, std::string_view name);
    ScopedField(FieldContext& ctx, std::size_t index);
    ~ScopedField() { _path.resize(_length); }
    ScopedField(const ScopedField&) = delete;
    ScopedField& operator=(const ScopedField&) = delete;

private:
    std::string& _path;
    std::size_t _length;
};

}  // namespace engine
