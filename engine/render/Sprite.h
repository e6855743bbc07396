#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/Serial.h"

namespace engine {

/// A region of a texture drawn as a quad: `Area` in pixels (empty: the whole texture), `Pivot`
/// in the area's normalised coordinates, `PixelsPerUnit` pixels to a world unit. `Border` (left,
/// bottom, right, top, in pixels of the area) is what a sliced image keeps unstretched.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect Area;
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    Vector4 Border;

    Rect PixelRect() const {
        if (Area.width > 0 && Area.height > 0) return Area;
        return texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                       : Rect();
    }
    /// World size at scale 1.
    Vector2 Size() const { return PixelRect().Size() / PixelsPerUnit; }
    /// The area in texture coordinates: x, y, width, height.
    Rect UvRect() const {
        const Rect r = PixelRect();
        if (!texture) return {0, 0, 1, 1};
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        return {r.x / w, r.y / h, r.width / w, r.height / h};
    }

    /// The sprite an image names by path: the PNG at `path`, with the fields of the JSON beside
    /// it when there is one ("Sprites/Panel.json" for "Sprites/Panel"; its `_texture` may name
    /// another image). Loaded once and shared; a missing image leaves `texture` null.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    static void ClearCache();

    template <class V>
    void Fields(V& v) {
        v("_texture", texture);
        v("_rect", Area);
        v("_pivot", Pivot);
        v("_pixelsPerUnit", PixelsPerUnit);
        v("_border", Border);
    }
};

/// A sprite field is an image path (the whole image) or an object of the sprite's fields.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static constexpr std::string_view Expected = "an image path or a sprite object";
    static bool Read(const Json& in, std::shared_ptr<Sprite>& value, ReadContext& ctx) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        auto sprite = std::make_shared<Sprite>();
        if (in.is_string()) sprite->texture = Texture2D::Load(in.get_ref<const std::string&>());
        else if (in.is_object()) ReadFields(in, *sprite, ctx);
        else return false;
        value = std::move(sprite);
        return true;
    }
    static void Write(Json& out, const std::shared_ptr<Sprite>& value, WriteContext& ctx) {
        if (value) out = WriteFields(*value, ctx);
        else out = nullptr;
    }
};

}  // namespace engine
