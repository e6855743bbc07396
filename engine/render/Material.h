#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/Serial.h"

namespace engine {

/// How a surface is drawn: a shader by name, a colour, a texture and named properties.
/// Shared by every renderer that names it; Renderer::Material() gives a renderer its own copy.
class Material {
public:
    /// Shaders the back ends know: "Lit" (diffuse light from above), "Unlit", "Sprite" (unlit,
    /// blended), "Outline" (flat colour).
    std::string Shader = "Lit";
    Color color = Color::White();
    std::shared_ptr<Texture2D> mainTexture;
    /// Below 3000 draws as opaque; from 3000 blended, back to front.
    int RenderQueue = 2000;

    static constexpr int TransparentQueue = 3000;
    bool IsTransparent() const { return RenderQueue >= TransparentQueue; }
    /// Unlit and blended: what sprites and interface graphics without a material of their own draw with.
    static const Material& DefaultSprite();

    Material() = default;
    explicit Material(std::string shader, Color tint = Color::White()) : Shader(std::move(shader)), color(tint) {}

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }
    /// "_Color" is the main colour itself.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { _vectors.insert_or_assign(std::string(name), value); }
    bool HasProperty(std::string_view name) const;

    template <class V>
    void Fields(V& v) {
        v("_shader", Shader);
        v("_color", color);
        v("_mainTexture", mainTexture);
        v("_renderQueue", RenderQueue);
        v("_floats", _floats);
        v("_colors", _colors);
        v("_vectors", _vectors);
    }

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
};

/// A material field is a material asset's path (shared) or an inline material (its own).
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static constexpr std::string_view Expected = "a material path or object";
    static bool Read(const Json& in, std::shared_ptr<Material>& value, ReadContext& ctx);
    static void Write(Json& out, const std::shared_ptr<Material>& value, WriteContext& ctx);
};

}  // namespace engine
