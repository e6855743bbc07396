/*
 * Looks up a material's named properties and converts material fields from and to JSON. A name
 * that was never set reads as the caller's fallback, a clear colour or a default vector, and
 * "_Color" is routed to the main colour member.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"

namespace engine {

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    auto it = _colors.find(name);
    return it == _colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    // The maps accept a string_view for lookup, but storing a key needs a string.
    if (name == "_Color") color = value;
    else _colors.insert_or_assign(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? Vector4() : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || _floats.contains(name) || _colors.contains(name) || _vectors.contains(name);
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& in, std::shared_ptr<Material>& value, ReadContext& ctx) {
    if (in.is_null()) {
        value.reset();
    } else if (in.is_string()) {
        // A string goes through the asset loader, while an object below builds a new material that
        // belongs to this field.
        value = Assets::Load<Material>(in.get_ref<const std::string&>());
    } else if (in.is_object()) {
        auto material = std::make_shared<Material>();
        ReadFields(in, *material, ctx);
        value = std::move(material);
    } else {
        // False tells the caller that the JSON has the wrong type; the value is untouched.
        return false;
    }
    return true;
}

void FieldCodec<std::shared_ptr<Material>>::Write(Json& out, const std::shared_ptr<Material>& value,
                                                  WriteContext& ctx) {
    if (value) out = WriteFields(*value, ctx);
    else out = nullptr;
}

const Material& Material::DefaultSprite() {
    static const Material material = [] {
        Material m("Sprite");
        // The default queue of 2000 would count as opaque.
        m.RenderQueue = TransparentQueue;
        return m;
    }();
    return material;
}

}  // namespace engine
