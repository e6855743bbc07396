#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

class SnakeCharacterSnake;

/// One link of a snake: a box trigger on a kinematic body, moved by its snake every frame, that
/// drops breadcrumbs for the link behind it to follow.
class SnakeCharacterPart : public engine::Behaviour {
public:
    /// Breadcrumbs closer than this to the last one are not dropped.
    static constexpr float BreadcrumbSpacing = 0.1f;

    void Awake() override;
    void Update() override { DropBreadcrumb(); }
    void OnTriggerEnter(engine::Collider& other) override;

    /// A part with no `prev` (a new head) slides its model up into place.
    void Init(SnakeCharacterSnake* snake, SnakeCharacterPart* next, SnakeCharacterPart* prev);
    void DropBreadcrumb();

    engine::GameObject* Model() const { return _model.Get(); }

    engine::Ref<SnakeCharacterPart> Next;
    engine::Ref<SnakeCharacterPart> Prev;
    /// Oldest first.
    std::vector<engine::Vector3> Path;
    engine::Ref<SnakeCharacterSnake> Snake;
    engine::Ref<engine::BoxCollider> Collider;

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
    }

private:
    engine::Ref<engine::GameObject> _model;
    engine::Vector3 _lastPos;
};
