/*
 * Builds and runs a corrugated tube made of a chain of jointed rings, with the base at the front
 * of `_segments` and the free end at the back. ReCreate spawns the chain; Awake collects the rings
 * from the container, freezes them and gives the pipe its road. Drag and attach events then change
 * constraints, joint limits and the flags `_rootBack` and `_isAttached`, which Rotate and Move
 * read each frame. The handle is kept tied to the last ring, except while released or attached.
 */
#include "game/mechanisms/pipes/gofra/GofraSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/pipes/Pipe.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/gofra/GofraDrag.h"
#include "game/mechanisms/pipes/gofra/GofraPlane.h"
#include "game/mechanisms/pipes/gofra/GofraSegment.h"

namespace {

// Half the rest spacing of two joined rings: anchors at -0.25 and +0.25 meet when unscaled centres
// are 0.5 apart.
constexpr float JointAnchor = 0.25f;

engine::Vector3 PositionOf(const engine::Ref<GofraSegment>& segment) {
    return segment ? segment->GetTransform().Position() : engine::Vector3();
}

void SetConstraints(GofraSegment& segment, engine::RigidbodyConstraints constraints) {
    if (engine::Rigidbody* body = segment.Rigid()) body->SetConstraints(constraints);
}

}  // namespace

void GofraSystem::Awake() {
    _startPoses.clear();
    _segments.clear();
    if (const engine::Transform* container = _container.Get())
        for (const engine::Transform* child : container->Children())
            if (GofraSegment* segment = child->GetGameObject().GetComponent<GofraSegment>())
                _segments.emplace_back(segment);
    if (DragHandlerV2* drag = _gofraDrag ? _gofraDrag->Drag() : nullptr) {
        const engine::Ref<GofraSystem> self(this);
        drag->OnDragEventStart.AddListener([self] {
            if (self) self->OnDragStart();
        });
        drag->OnDragEventEnd.AddListener([self] {
            if (self) self->OnDragEnd();
        });
    }
    // A missing ring still adds an entry, so the indices match `_segments`; Move relies on the
    // first.
    for (const engine::Ref<GofraSegment>& segment : _segments) _startPoses.push_back(PositionOf(segment));
    for (const engine::Ref<GofraSegment>& segment : _segments)
        if (segment) SetConstraints(*segment, engine::RigidbodyConstraints::FreezeAll);
    if (Pipe* pipe = _pipe.Get()) {
        // Objects enter at the free end and leave at the base.
        PipePoints points;
        for (auto it = _segments.rbegin(); it != _segments.rend(); ++it)
            if (*it) points.emplace_back(&(*it)->GetTransform());
        pipe->ClearRoad();
        pipe->SetRoads(_upperLink.Get(), _lowerLink.Get(), std::move(points));
    }
    if (GofraDrag* handle = _gofraDrag.Get())
        if (GofraSegment* last = GetLastSegment()) handle->SetJointRigid(last->Rigid());
}

void GofraSystem::Start() {
    if (GofraDrag* handle = _gofraDrag.Get()) handle->SetEnabled(!_static);
}

void GofraSystem::ValidateInEditor() {
    if (_gridDepend) {
        engine::Transform& own = GetTransform();
        const engine::Vector3 at = own.LocalPosition();
        // Truncation goes toward zero: 2.7 becomes 2 and -2.7 becomes -2.
        own.SetLocalPosition({std::trunc(at.x), std::trunc(at.y), 0});
    }
    if (engine::GameObject* circle = _startCircle.Get()) circle->SetActive(_type != GofraType::DoubleSided);
}

void GofraSystem::Update() {
    if (_segments.empty()) return;
    // The links are placed from the poses the rings have before this frame's turning and pulling;
    // Scale comes last because it measures the gaps that Move leaves.
    PlaceLinks();
    Rotate();
    Move();
    Scale();
}

void GofraSystem::PlaceLinks() {
    const GofraSegment* last = GetLastSegment();
    const GofraSegment* base = _segments.front().Get();
    if (PipeLink* upper = _upperLink.Get(); upper && last) {
        engine::Transform& end = upper->GetTransform();
        end.SetPositionAndRotation(last->GetTransform().Position(), last->GetTransform().Rotation());
        // The quarter turn lays the link's right axis along the ring's up, pointing out of the
        // tube, the direction GofraSegment::Attach reads from a pipe end.
        end.Rotate({0, 0, 90});
        // The position was rewritten just above, so the offset does not add up over frames. It is
        // applied in the axes of the link's parent, not those of the ring.
        end.SetLocalPosition(end.LocalPosition() + _upperOffset);
    }
    if (PipeLink* lower = _lowerLink.Get(); lower && base) {
        engine::Transform& end = lower->GetTransform();
        const engine::Transform& from = base->GetTransform();
        // Up opposite to the base's up, turned within the level plane.
        end.SetPositionAndRotation(from.Position(),
                                   engine::Quaternion::AngleAxis(180, from.Forward()) * from.Rotation());
        end.Rotate({0, 0, 90});
        end.SetLocalPosition(end.LocalPosition() + _lowerOffset);
    }
}

void GofraSystem::Rotate() {
    const size_t n = _segments.size();
    // Until a release sets `_rootBack`, ordinary rings are left to physics and static inner rings
    // are aimed at the next ring.
    if (!_rootBack) {
        for (size_t i = 1; i + 1 < n; ++i) {
            GofraSegment* segment = _segments[i].Get();
            if (segment && segment->IsStatic) Utils::RotateZ(segment->GetTransform(), PositionOf(_segments[i + 1]));
        }
        return;
    }
    // An attached tube keeps its shape. The size test also protects `n - 1` below, which would
    // wrap around for an empty list.
    if (_isAttached || n < 2) return;
    // Runs from the free end down to ring 1; the base has no ring before it and is not turned.
    for (size_t i = n - 1; i >= 1; --i) {
        GofraSegment* segment = _segments[i].Get();
        if (!segment) continue;
        engine::Transform& own = segment->GetTransform();
        if (segment->IsStatic) {
            // Starts a tween when none is running; restarting it each frame would keep it from
            // finishing.
            if (!engine::Tweens::IsTweening(&own)) engine::Tweens::LocalRotate(own, {0, 0, 0}, StaticTurnBackTime);
        } else {
            Utils::RotateReverseZ(own, PositionOf(_segments[i - 1]));
        }
    }
}

void GofraSystem::Move() {
    if (_rootBack || _segments.empty() || _startPoses.empty()) return;
    const float height = _staticTrigger ? _staticTrigger->Size().y : 0;
    // Pulling in goes on while the base is near its start: with a trigger height of 5 and
    // `_pullOutMaxDist` 1, it stops at a distance of 4. ReCreate sets that height to the length of
    // the tube.
    if (engine::Vector3::Distance(PositionOf(_segments.front()), _startPoses.front()) >= height - _pullOutMaxDist)
        return;
    const float step = _pullInSpeed * engine::Time::DeltaTime();
    // Both ends are left out. Going upward, each ring chases the place its successor had before
    // this pass.
    for (size_t i = 1; i + 1 < _segments.size(); ++i) {
        GofraSegment* segment = _segments[i].Get();
        if (!segment || !segment->IsStatic) continue;
        const engine::Vector3 next = PositionOf(_segments[i + 1]);
        engine::Transform& own = segment->GetTransform();
        // The slack leaves small gaps alone, so rings near their spacing are not nudged each
        // frame.
        if (engine::Vector3::Distance(own.Position(), next) > _distancePerSegment + PullInSlack)
            own.SetPosition(engine::Vector3::MoveTowards(own.Position(), next, step));
    }
}

void GofraSystem::Scale() {
    // The last ring has no next ring to measure against, so its size is untouched.
    for (size_t i = 0; i + 1 < _segments.size(); ++i) {
        GofraSegment* segment = _segments[i].Get();
        if (!segment) continue;
        const engine::Vector3 next = PositionOf(_segments[i + 1]);
        const engine::Vector3 toThis = segment->GetTransform().Position() - next;
        const float d = toThis.Magnitude();
        const float a = std::atan2(toThis.y, toThis.x) * 180.0f / 3.14159265f;
        // Length grows with the gap and with the lean, each term capped on its own. A next ring
        // straight above gives an angle of -90 and no lean term; one straight to the left gives 0,
        // so 90 times the multiplier before the cap.
        segment->SetSize(std::clamp(d * _distanceScaleMultiplier, 0.0f, _distanceMaxScale) +
                         std::clamp(_angleScaleMultiplier * std::abs(a + 90), 0.0f, _angleMaxScale) + SizeBase);
    }
}

void GofraSystem::SetRotateLimit(GofraSegment& segment, float limit) {
    if (engine::ConfigurableJoint* joint = segment.Joint()) joint->SetAngularZLimit({limit, 0, 0});
}

void GofraSystem::OnDragStart() {
    if (_segments.empty()) return;
    if (GofraSegment* base = _segments.front().Get()) {
        switch (_moveType) {
            case GofraMoveType::Free: SetConstraints(*base, GofraPlane::Move); break;
            case GofraMoveType::MoveX: SetConstraints(*base, GofraPlane::MoveX); break;
            case GofraMoveType::MoveY: SetConstraints(*base, GofraPlane::MoveY); break;
            // The base keeps the constraints it already has, which Awake set to frozen.
            case GofraMoveType::Static: break;
        }
    }
    for (size_t i = 1; i < _segments.size(); ++i) {
        GofraSegment* segment = _segments[i].Get();
        if (!segment) continue;
        SetConstraints(*segment, GofraPlane::Move);
        SetRotateLimit(*segment, _rotateLimitDrag);
    }
    // Stops the turning back in Rotate and lets Move pull static rings in.
    _rootBack = false;
}

void GofraSystem::OnDragEnd() {
    // If an attach has already run for this release, its looser limits must stay. If it runs after
    // this handler, Attach sets the drag limits again and `_isAttached` holds Rotate back.
    if (_isAttached) return;
    for (const engine::Ref<GofraSegment>& segment : _segments)
        if (segment) SetRotateLimit(*segment, _rotateLimitUsual);
    _rootBack = true;
}

void GofraSystem::Attach(GofraSegment* seg, PipeLink* closes) {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("pg_flexPipe_connect");
    _isAttached = true;
    // SpawnSegment gives the base no joint, and SetRotateLimit then does nothing.
    if (GofraSegment* base = _segments.empty() ? nullptr : _segments.front().Get())
        SetRotateLimit(*base, _rotateLimitDrag);
    for (size_t i = 1; i < _segments.size(); ++i) {
        GofraSegment* segment = _segments[i].Get();
        if (!segment) continue;
        SetConstraints(*segment, GofraPlane::Move);
        // A turn-back tween started by Rotate would go on turning the ring against its new pose.
        engine::Tweens::Kill(&segment->GetTransform());
        // A shake, so the tube settles into its new shape.
        if (engine::Rigidbody* body = segment->Rigid())
            body->AddForce({static_cast<float>(engine::Random::Range(-SnapForce, SnapForce)),
                            static_cast<float>(engine::Random::Range(-SnapForce, SnapForce)), 0});
        SetRotateLimit(*segment, _rotateLimitDrag);
    }
    if (seg && closes) {
        // Must follow the loop, which gives this ring the moving constraints too. Frozen, it holds
        // the tube's end at the pipe while the other rings settle.
        SetConstraints(*seg, engine::RigidbodyConstraints::FreezeAll);
        seg->Attach(*closes);
    }
    // Unties the handle so that it no longer pulls on the snapped ring.
    if (GofraDrag* handle = _gofraDrag.Get()) handle->DisableJoint();
}

void GofraSystem::DeAttach(GofraSegment*) {
    _isAttached = false;
    // Reuses the drag setup, which also unfreezes the ring that Attach had frozen, since it covers
    // the rings after the base.
    OnDragStart();
    if (GofraDrag* handle = _gofraDrag.Get()) handle->EnableJoint();
}

// The null test matters when a link is unset: a null argument would otherwise equal it and count
// as the tube's own.
bool GofraSystem::IsSelfLink(const PipeLink* i) const { return i && (i == _upperLink.Get() || i == _lowerLink.Get()); }

GofraSegment* GofraSystem::GetLastSegment() const { return _segments.empty() ? nullptr : _segments.back().Get(); }

void GofraSystem::ReCreate() {
    _segments.clear();
    if (engine::Transform* container = _container.Get())
        while (container->ChildCount() > 0) engine::DestroyImmediate(&container->GetChild(0)->GetGameObject());
    // Rings go up the container's y axis: with spacing 0.5 and `_length` 4 they sit at 0, 0.5, 1
    // and 1.5. SpawnSegment adds each to `_segments` itself, and a failed spawn adds nothing.
    for (int i = 0; i < _length; ++i) SpawnSegment({0, _distancePerSegment * static_cast<float>(i), 0});
    if (_segments.empty()) return;
    for (size_t i = 1; i + 1 < _segments.size(); ++i)
        if (_segments[i]) _segments[i]->SetModel(GofraSegment::ModelUsual, true);
    if (GofraSegment* last = GetLastSegment()) last->SetModel(GofraSegment::ModelLast, true);
    // Runs after the last ring's look is set, so a tube of one ring ends up with the base look.
    if (GofraSegment* base = _segments.front().Get())
        base->SetModel(_type == GofraType::OneSided ? GofraSegment::ModelStatic : GofraSegment::ModelLast, false);
    const float length = engine::Vector3::Distance(PositionOf(_segments.front()), PositionOf(_segments.back()));
    if (engine::BoxCollider* trigger = _staticTrigger.Get()) {
        trigger->SetSize({2, length, 0});
        // Centred at half its height, the box spans local y from 0 to `length`: 1.5 gives a centre
        // of 0.75.
        trigger->SetCenter({0, length / 2, 0});
    }
}

// Returns null without a container or prefab, or when the copy has no GofraSegment; SpawnSegment
// then stops before touching the chain.
GofraSegment* GofraSystem::Create() {
    engine::Transform* container = _container.Get();
    if (!container || !_gofraSegmentPrefab.IsSet()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_gofraSegmentPrefab.Path, container);
    return copy ? copy->GetComponent<GofraSegment>() : nullptr;
}

GofraSegment* GofraSystem::SpawnSegment(engine::Vector3 pos) {
    GofraSegment* segment = Create();
    if (!segment) return nullptr;
    engine::GameObject& object = segment->GetGameObject();
    object.GetTransform().SetLocalPosition(pos);
    engine::ConfigurableJoint* joint = segment->Joint();
    // Has to be read before the new ring is added below, or the ring would be joined to itself.
    if (const GofraSegment* previous = GetLastSegment()) {
        if (!joint) joint = object.AddComponent<engine::ConfigurableJoint>();
        joint->SetConnectedBody(previous->Rigid());
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetAnchor({0, -JointAnchor, 0});
        joint->SetConnectedAnchor({0, JointAnchor, 0});
        segment->SetJoint(joint);
    } else {
        // The first ring has no predecessor to be tied to, so a joint that came with the prefab is
        // removed and the ring is frozen as the base.
        if (joint) engine::DestroyImmediate(joint);
        segment->SetJoint(nullptr);
        SetConstraints(*segment, engine::RigidbodyConstraints::FreezeAll);
    }
    _segments.emplace_back(segment);
    const std::string& path = _gofraSegmentPrefab.Path;
    // A path without a slash is used whole, because npos + 1 wraps to 0. Counting after the insert
    // starts the numbers at 1: "a/Ring" names the second ring "Ring_2".
    object.SetName(path.substr(path.find_last_of('/') + 1) + "_" + std::to_string(_segments.size()));
    // Repeated for each spawned ring, so the handle finishes on the last one.
    if (GofraDrag* handle = _gofraDrag.Get()) {
        handle->GetTransform().SetPosition(object.GetTransform().Position());
        handle->SetJointRigid(segment->Rigid());
    }
    return segment;
}
