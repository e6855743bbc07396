#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

/// Festive decoration of any scene; it stays while the event runs.
class NewYearEventDecor : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V&) {}
};

/// The judgement scene's festive dressing.
class NewYearEventJudgement : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V&) {}
};

/// A decoration that moves under the first circle of its scene while the event runs.
class NewYearEventCircleDecor : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_circle1", _circle1);
    }

private:
    engine::Ref<engine::Transform> _circle1;
};

/// The heaven scene's festive dressing.
class NewYearEventHeaven : public NewYearEventCircleDecor {};
/// The hell scene's festive dressing.
class NewYearEventHell : public NewYearEventCircleDecor {};

/// Snowfall that follows the arena camera and a festive arena floor.
class NewYearEventSnake : public engine::Behaviour {
public:
    void Start() override { StartRoutine(Dress()); }

    template <class V>
    void Fields(V& v) {
        v("_render", _render);
        v("_texture", _texture);
        v("_camera", _camera);
        v("_particle", _particle);
    }

private:
    engine::Routine Dress();

    engine::Ref<engine::SpriteRenderer> _render;
    std::shared_ptr<engine::Sprite> _texture;
    engine::Ref<engine::Transform> _camera;
    engine::Ref<engine::Transform> _particle;
};

/// Festive pictures of the mini-games window.
class WindowMinigamesNewYearEvent : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_exchangeSprites", _exchangeSprites);
        v("_exchangeSource", _exchangeSource);
    }

private:
    std::vector<std::string> _exchangeSprites;
    std::vector<engine::Ref<engine::Image>> _exchangeSource;
};
