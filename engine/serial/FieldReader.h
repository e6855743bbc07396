#pragma once

#include <cstddef>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serial/FieldCodec.h"

namespace engine {

/// The reading visitor: each field named in the record's Fields list takes the member of that
/// name; absent members leave the field at its default.
class FieldReader {
public:
    /// `object` must be a JSON object.
    FieldReader(const Json& object, ReadContext& ctx) : _members(object.get_ref<const Json::object_t&>()), _ctx(ctx) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        const Json* member = Find(name);
        if (member == nullptr) return;
        ++_found;
        ScopedField field(_ctx, name);
        ReadValue(*member, value, _ctx);
    }

    /// Whether some member was taken by no field. Keys starting with '$' are the serial
    /// layer's own markers ("$type") and count as taken.
    bool HasUnclaimedMembers() const;

private:
    // Members usually come in the order of the Fields list, so the search starts where the
    // last one was found and a whole record reads in about one pass.
    const Json* Find(std::string_view name) {
        const std::size_t count = _members.size();
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = (_cursor + step) % count;
            const auto& member = _members.begin()[index];
            if (member.first == name) {
                _cursor = index + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

    const Json::object_t& _members;
    ReadContext& _ctx;
    std::size_t _cursor = 0;
    std::size_t _found = 0;
};

/// Collects the names of a Fields list.
class FieldNames {
public:
    template <class T>
    void operator()(std::string_view name, T&) {
        Names.push_back(name);
    }
    std::vector<std::string_view> Names;
};

/// Warns about each member of `object` that is not in `names`, once per record type and
/// member name for the whole run, so a typo repeated across documents is reported once.
void ReportUnknownFields(const Json& object, const FieldNames& names, std::type_index type, ReadContext& ctx);

template <SerialRecord T>
bool ReadFields(const Json& object, T& record, ReadContext& ctx) {
    if (!object.is_object()) {
        ctx.Error("expects an object");
        return false;
    }
    FieldReader reader(object, ctx);
    record.Fields(reader);
    if (reader.HasUnclaimedMembers()) {
        FieldNames names;
        record.Fields(names);
        ReportUnknownFields(object, names, typeid(T), ctx);
    }
    return true;
}

}  // namespace engine
