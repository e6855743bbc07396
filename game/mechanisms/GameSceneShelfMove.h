/*
 * Declares a shelf that a magnet draws to two places on opposite sides of its start position.
 * Fields passes the references, the tuning values and the run-time state alike to a visitor. Start
 * and FixedUpdate keep that state up to date, and the getters only read it.
 */
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/ActionObject.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"

/// A shelf moved through a handle; near either of its two snap places a magnet pulls it in,
/// reports the entry once and marks the arrival with an effect and a sound.
class GameSceneShelfMove : public ActionObject {
public:
    enum class HandleType { One = 0, Two = 1, SecondOnly = 2, MouseDragger = 3 };

    void Start() override;
    void FixedUpdate() override;
    void SetKinematic(bool kinematic) {
        if (engine::Rigidbody* body = _bodyRigid.Get()) body->SetIsKinematic(kinematic);
    }

    // True from the arrival within 0.1 of a snap place. Leaving the magnet's reach does not clear
    // it by itself; a step must find the shelf in reach but farther than 0.1.
    bool IsLocked() const { return _lock; }
    float PowerMult() const { return _powerMult; }

    template <class V>
    void Fields(V& v) {
        v("_leftPoint", _leftPoint);
        v("_rightPoint", _rightPoint);
        v("_type", _type);
        v("_bodyRigid", _bodyRigid);
        v("_attachRigid", _attachRigid);
        v("_handleType", _handleType);
        v("_handleOneAttach", _handleOneAttach);
        v("_handleOneModel", _handleOneModel);
        v("_handleTwoAttach", _handleTwoAttach);
        v("_handleTwoModel", _handleTwoModel);
        v("_mouseDraggerOneModel", _mouseDraggerOneModel);
        v("_handleMouseDraggerAttach", _handleMouseDraggerAttach);
        v("_attachParticle", _attachParticle);
        v("_placeV2First", _placeV2First);
        v("_placeV2Second", _placeV2Second);
        v("_mouseDragger", _mouseDragger);
        v("_magnetMinDistanceApplyPower", _magnetMinDistanceApplyPower);
        v("_magnetMovePower", _magnetMovePower);
        v("_dragMulty", _dragMulty);
        v("_dragMulty2", _dragMulty2);
        v("_magnetMinimalDistanceMove", _magnetMinimalDistanceMove);
        v("_magnetMoveVector", _magnetMoveVector);
        v("_startPos", _startPos);
        v("_lock", _lock);
        v("_moveLock", _moveLock);
        v("_away", _away);
        v("_powerMult", _powerMult);
    }

private:
    // The two points only decide where the snap effect plays: the one nearer the target is used,
    // or the target itself when both are missing.
    engine::Ref<engine::Transform> _leftPoint;
    engine::Ref<engine::Transform> _rightPoint;
    Utils::MoveType _type = Utils::MoveType::OnlyX;
    engine::Ref<engine::Rigidbody> _bodyRigid;
    engine::Ref<engine::Rigidbody> _attachRigid;
    HandleType _handleType = HandleType::One;
    engine::Ref<engine::GameObject> _handleOneAttach;
    engine::Ref<engine::GameObject> _handleOneModel;
    engine::Ref<engine::GameObject> _handleTwoAttach;
    engine::Ref<engine::GameObject> _handleTwoModel;
    engine::Ref<engine::GameObject> _mouseDraggerOneModel;
    engine::Ref<engine::GameObject> _handleMouseDraggerAttach;
    engine::TemplateRef _attachParticle;
    engine::Ref<AttachPlaceV2> _placeV2First;
    engine::Ref<AttachPlaceV2> _placeV2Second;
    // A missing dragger counts as not dragging.
    engine::Ref<DragHandlerV2> _mouseDragger;
    // A divisor, so it must not be zero. At this distance the speed is exactly _magnetMovePower *
    // _powerMult.
    float _magnetMinDistanceApplyPower = 2;
    float _magnetMovePower = 50;
    // Multiplier used out of reach, and in reach once the drag has ended.
    float _dragMulty = 10;
    // Multiplier taken on entering the reach, kept while the drag lasts.
    float _dragMulty2 = 10;
    // Reach around each place. If it exceeds the length of _magnetMoveVector the two reaches
    // overlap, and the minus side is tested first: with a length of 4 and a reach of 5, a shelf at
    // its start goes to the minus side.
    float _magnetMinimalDistanceMove = 5;
    // A vector of nearly zero length turns the magnet off.
    engine::Vector3 _magnetMoveVector;
    engine::Vector3 _startPos;
    bool _lock = false;
    bool _moveLock = false;
    // Start sets it, so a shelf that begins within reach still reports an entry.
    bool _away = false;
    float _powerMult = 1;
};
