#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

class AttachPlaceV2;
class DragHandler;
class Interaction;

/// One link of a rope: a small body hinged to its neighbours, dragged by a first-generation
/// handler, optionally a place other attachers hang on.
class RopePart : public engine::Behaviour {
public:
    /// Every part turns alike whatever its mesh.
    void Awake() override;
    /// Neighbouring links' meshes cross like chain links.
    void Start() override;

    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    DragHandler* Drag() const { return _drag.Get(); }
    AttachPlaceV2* AttachPlace() const { return _attachPlace.Get(); }
    Interaction* GetInteraction() const { return _interaction.Get(); }
    engine::GameObject* Next() const { return _next.Get(); }
    engine::GameObject* Prev() const { return _prev.Get(); }
    bool CanBeAttach() const { return _canBeAttach; }
    bool IsSecond() const { return isSecond; }

    template <class V>
    void Fields(V& v) {
        v("Render", _render);
        v("Next", _next);
        v("Prev", _prev);
        v("Rigid", _rigid);
        v("Drag", _drag);
        v("AttachPlace", _attachPlace);
        v("Interaction", _interaction);
        v("CanBeAttach", _canBeAttach);
        v("isSecond", isSecond);
    }

private:
    engine::Ref<engine::MeshRenderer> _render;
    engine::Ref<engine::GameObject> _next;
    engine::Ref<engine::GameObject> _prev;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<DragHandler> _drag;
    engine::Ref<AttachPlaceV2> _attachPlace;
    engine::Ref<Interaction> _interaction;
    bool _canBeAttach = true;
    bool isSecond = false;
};
