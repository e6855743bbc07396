/*
 * Holds its pairs in a flat vector, so finding a key is a linear scan and iteration simply walks
 * the vector. The codec below empties a map and refills it through operator[], then writes by
 * walking the same vector, so the order survives a round trip.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/FieldCodec.h"

namespace engine {

/// Text keys to values, kept in the order they were first added; a JSON object in that order.
template <class T>
class InsertionMap {
public:
    using value_type = std::pair<std::string, T>;
    using mapped_type = T;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent.
    const T* Find(std::string_view key) const {
        auto it = std::find_if(_entries.begin(), _entries.end(), [key](const value_type& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    /// The value, added at the end (default) when absent.
    T& operator[](std::string_view key) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [key](const value_type& e) { return e.first == key; });
        if (it != _entries.end()) return it->second;
        // Growing the vector can move its values, so a reference or pointer obtained earlier must
        // not be used after a new key is added.
        return _entries.emplace_back(std::string(key), T{}).second;
    }
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<value_type> _entries;
};

template <class T>
struct FieldCodec<InsertionMap<T>> {
    static constexpr std::string_view Expected = "an object";

    static bool Read(const Json& in, InsertionMap<T>& value, ReadContext& ctx) {
        if (!in.is_object()) return false;
        // Cleared only after the type check, so input of another type leaves the old entries
        // alone.
        value.Clear();
        for (auto it = in.begin(); it != in.end(); ++it) {
            ScopedField member(ctx, it.key());
            // The key is added before its value is read, so it stays in the map whatever ReadValue
            // makes of the value.
            ReadValue(it.value(), value[it.key()], ctx);
        }
        return true;
    }
    static void Write(Json& out, const InsertionMap<T>& value, WriteContext& ctx) {
        out = Json::object();
        for (const auto& [key, item] : value) {
            ScopedField member(ctx, key);
            WriteValue(out[key], item, ctx);
        }
    }
};

}  // namespace engine
