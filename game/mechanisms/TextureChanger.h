#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

/// Shows an on or an off texture on a renderer; bound in the scene to a switch's callbacks.
class TextureChanger : public engine::Behaviour {
public:
    void Start() override { Show(_off); }
    void Activate() { Show(_on); }
    void DeActivate() { Show(_off); }

    template <class V>
    void Fields(V& v) {
        v("_render", _render);
        v("_on", _on);
        v("_off", _off);
    }

private:
    void Show(const std::shared_ptr<engine::Texture2D>& texture) {
        if (engine::MeshRenderer* render = _render.Get())
            if (engine::Material* material = render->GetMaterial()) material->mainTexture = texture;
    }

    engine::Ref<engine::MeshRenderer> _render;
    std::shared_ptr<engine::Texture2D> _on;
    std::shared_ptr<engine::Texture2D> _off;
};
