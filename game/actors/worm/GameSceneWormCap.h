#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/actors/worm/GameSceneWormRender.h"

class GameSceneWorm;

/// An end cap of the drawn worm body: it sits on one end of the coordinates the body renderer
/// commits and looks along the body.
class GameSceneWormCap : public engine::Behaviour {
public:
    GameSceneWorm* Worm() const { return _worm.Get(); }
    engine::Renderer* Render() const { return _render.Get(); }
    GameSceneWormRender* LineRender() const { return _lineRender.Get(); }

    /// Binds the owner and follows the body renderer's commits.
    void Init(GameSceneWorm* worm);
    /// The cap's own material instance takes the material's look.
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void SetSize(float width);
    /// Moves the cap onto its end of the renderer's coordinates; nothing with one or none.
    void Up();

protected:
    /// Whether the cap sits on the first coordinate (the head) or on the last (the tail).
    virtual bool AtStart() const = 0;
    void OnDestroy() override;

    engine::Ref<GameSceneWorm> _worm;
    engine::Ref<GameSceneWormRender> _lineRender;
    engine::Ref<engine::Renderer> _render;

private:
    int _listener = 0;
    engine::Ref<GameSceneWormRender> _listened;
};
