#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

/// Gives a renderer a material and its own colour at the first frame.
class MaterialRecolorer : public engine::Behaviour {
public:
    void Start() override {
        engine::MeshRenderer* render = Render.Get();
        if (!render) return;
        if (Material) render->SetSharedMaterial(Material);
        if (engine::Material* own = render->GetMaterial()) own->color = Color;
        render->SetEnabled(true);
    }

    engine::Ref<engine::MeshRenderer> Render;
    std::shared_ptr<engine::Material> Material;
    engine::Color Color = engine::Color::White();

    template <class V>
    void Fields(V& v) {
        v("Render", Render);
        v("Material", Material);
        v("Color", Color);
    }
};

/// An editor helper that names a renderer's material; it does nothing in play.
class MaterialSet : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_render", _render);
        v("_material", _material);
    }

private:
    engine::Ref<engine::MeshRenderer> _render;
    std::shared_ptr<engine::Material> _material;
};
