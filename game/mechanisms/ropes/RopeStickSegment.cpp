/*
 * Applies the settings its rope stick hands to one segment, skipping the body, handler or attach
 * place that is not set. The attachable flag is stored even without a place.
 */
#include "game/mechanisms/ropes/RopeStickSegment.h"

#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/DragHandler.h"

void RopeStickSegment::ReInit(float speed, bool attachAble) {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetUseGravity(false);
    _isAttachable = attachAble;
    if (DragHandler* drag = _drag.Get()) drag->Speed = speed;
    if (AttachPlace* place = _attachPlace.Get()) place->SetEnable(attachAble);
}

void RopeStickSegment::SetVelocity(const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetVelocity(velocity);
}
