/*
 * Reads a material field from null, an asset path or an inline object, and writes it back as null
 * or an object.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/assets/Assets.h"

namespace engine {

bool FieldCodec<std::shared_ptr<PhysicMaterial>>::Read(const Json& in, std::shared_ptr<PhysicMaterial>& value,
                                                       ReadContext& ctx) {
    if (in.is_null()) {
        value.reset();
    } else if (in.is_string()) {
        value = Assets::Load<PhysicMaterial>(in.get_ref<const std::string&>());
    } else if (in.is_object()) {
        auto material = std::make_shared<PhysicMaterial>();
        ReadFields(in, *material, ctx);
        value = std::move(material);
    } else {
        // Numbers, booleans and arrays are refused, leaving `value` untouched.
        return false;
    }
    return true;
}

void FieldCodec<std::shared_ptr<PhysicMaterial>>::Write(Json& out, const std::shared_ptr<PhysicMaterial>& value,
                                                        WriteContext& ctx) {
    // A material loaded from a path is also written inline, so the path is not kept.
    if (value) out = WriteFields(*value, ctx);
    else out = nullptr;
}

}  // namespace engine
