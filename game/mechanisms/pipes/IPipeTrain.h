#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

class AttachPlaceV2;
class IPipeTrainPart;

/// A passenger the pipe network carries as a train of parts, one attacher a part, whichever of
/// its parts' places an open end offers (the worm is one).
class IPipeTrain {
public:
    virtual ~IPipeTrain() = default;
    /// Caught: it comes out whole and holds still for the carry.
    virtual void GetOutAllStatic() = 0;
    virtual int PipeTrainPartCount() const = 0;
    /// Part `index` (null when gone), the first carried first.
    virtual IPipeTrainPart* PipeTrainPart(int index) const = 0;
    /// Every part is held: it lets go of where it hangs and rides with the attachers.
    virtual void OnPipeTrainHeld() = 0;
};

/// One part of a train, found on the object of the place an end offers.
class IPipeTrainPart {
public:
    virtual ~IPipeTrainPart() = default;
    virtual IPipeTrain* PipeTrain() const = 0;
    virtual engine::Rigidbody* Rigid() const = 0;
    virtual AttachPlaceV2* AttachPlace() const = 0;
    virtual engine::Transform& PipeTrainTransform() const = 0;
};
