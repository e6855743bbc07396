/*
 * Gives the renderer a copy of the base image's material with its stencil comparison inverted, so
 * the material shared with other images stays unchanged.
 */
#include "game/ui/widgets/CustomInvertMaskUi.h"

#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"

const engine::Material* CustomInvertMaskUi::MaterialForRendering() const {
    const engine::Material* normal = engine::Image::MaterialForRendering();
    // The copy is kept until the base class returns a different material.
    if (!_inverted || _invertedFrom != normal) {
        _inverted = normal ? std::make_shared<engine::Material>(*normal) : std::make_shared<engine::Material>("Sprite");
        _inverted->SetFloat("_StencilComp", static_cast<float>(engine::CompareFunction::NotEqual));
        _invertedFrom = normal;
    }
    return _inverted.get();
}
