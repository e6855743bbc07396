#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/cameras/CameraSystem.h"

/// The backdrop of a level: the camera's clear colour plus a textured backdrop. Its set-up runs
/// while the scene is authored and is saved with it; at run time the seasonal level swaps the
/// backdrop's texture.
class GameSceneBackground : public engine::Behaviour {
public:
    /// Gives the camera this level's clear colour, unless it has it already.
    virtual void Setup();
    /// The authoring step: finds the scene's camera when none is set, then Setup.
    virtual void ValidateInEditor();
    virtual void SetBackgroundColor(const engine::Color&) {}
    virtual void Hide(bool) {}
    void SetBackgroundTexture(std::shared_ptr<engine::Texture2D> texture);

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_color", _color);
        v("_mesh", _mesh);
    }

protected:
    engine::Ref<CameraSystem> _camera;
    engine::Color _color = engine::Color::White();
    engine::Ref<engine::MeshRenderer> _mesh;
};

/// A backdrop drawn as a repeated picture.
class GameSceneBackgroundPattern : public GameSceneBackground {
public:
    void Setup() override;
    void ChangeGraphic(std::shared_ptr<engine::Sprite> sprite);
    void SetBackgroundColor(const engine::Color& color) override;
    /// Hides the pattern whatever it is asked.
    void Hide(bool) override;

    template <class V>
    void Fields(V& v) {
        GameSceneBackground::Fields(v);
        v("_render", _render);
        v("_sprite", _sprite);
    }

private:
    engine::Ref<engine::SpriteRenderer> _render;
    std::shared_ptr<engine::Sprite> _sprite;
};

/// A backdrop drawn as a large box behind the level.
class GameSceneBackgroundBox : public GameSceneBackground {
public:
    void Setup() override;
    /// Sizes and places the box where every level expects its backdrop.
    void ValidateInEditor() override;
    void ForceValidate() { ValidateInEditor(); }
    void ChangeGraphic(std::shared_ptr<engine::Material> material);
    void SetBackgroundColor(const engine::Color& color) override;
    void Hide(bool visible) override;
    void SetCameraColor(const engine::Color& color);

    template <class V>
    void Fields(V& v) {
        GameSceneBackground::Fields(v);
        v("_render", _render);
        v("_collider", _collider);
        v("_offset", _offset);
        v("_material", _material);
        v("_enableCollider", _enableCollider);
    }

private:
    engine::Ref<engine::MeshRenderer> _render;
    engine::Ref<engine::Collider> _collider;
    engine::Vector3 _offset;
    std::shared_ptr<engine::Material> _material;
    bool _enableCollider = false;
};
