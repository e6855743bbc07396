#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"

/// The body settings a catcher or hook applies while authored.
struct CatcherBodySettings {
    bool UseGravity = true;
    bool LockX = false;
    bool LockY = false;
    /// Gravity and the x and y position locks as set; other constraints stay.
    void Apply(engine::Rigidbody& body) const;
};

/// A claw the player drags onto places: its pull strength, its drag on/off look and its latch
/// sound.
class GameSceneCatcher : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Takes the attacher and body of its own object (adding missing ones) and sets the body.
    void ValidateInEditor();

    void EnableDrag(bool enable);
    void SetExtraMultiplyMovePower(float power);

    AttacherV2* Attached() const { return _attacher.Get(); }
    DragHandlerV2* Drag() const { return _dragHandler.Get(); }
    engine::GameObject* Model() const { return _render ? &_render->GetGameObject() : nullptr; }

    template <class V>
    void Fields(V& v) {
        v("_noDragMat", _noDragMat);
        v("_dragMat", _dragMat);
        v("_render", _render);
        v("_attacher", _attacher);
        v("_dragHandler", _dragHandler);
        v("_rigid", _rigid);
        v("_movePower", _movePower);
        v("_useGravity", _body.UseGravity);
        v("_lockX", _body.LockX);
        v("_lockY", _body.LockY);
    }

private:
    std::shared_ptr<engine::Material> _noDragMat, _dragMat;
    engine::Ref<engine::MeshRenderer> _render;
    engine::Ref<AttacherV2> _attacher;
    engine::Ref<DragHandlerV2> _dragHandler;
    engine::Ref<engine::Rigidbody> _rigid;
    float _movePower = 5;
    CatcherBodySettings _body;
    bool _enableSet = false;
    int _attachToken = 0;
};

/// A hook the player drags onto places: its pull strength and its pick-up sound.
class GameSceneHook : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void ValidateInEditor();
    void SetExtraMultiplyMovePower(float power);

    AttacherV2* Attached() const { return _attacher.Get(); }
    DragHandlerV2* Drag() const { return _dragHandler.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_attacher", _attacher);
        v("_dragHandler", _dragHandler);
        v("_rigid", _rigid);
        v("_movePower", _movePower);
        v("_useGravity", _body.UseGravity);
        v("_lockX", _body.LockX);
        v("_lockY", _body.LockY);
    }

private:
    engine::Ref<AttacherV2> _attacher;
    engine::Ref<DragHandlerV2> _dragHandler;
    engine::Ref<engine::Rigidbody> _rigid;
    float _movePower = 5;
    CatcherBodySettings _body;
    int _attachToken = 0;
};

/// An attach sphere is draggable only with `_noDrag` set.
class GameSceneAttachSphere : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_drag", _drag);
        v("_noDrag", _noDrag);
    }

private:
    engine::Ref<DragHandlerV2> _drag;
    bool _noDrag = false;
};
