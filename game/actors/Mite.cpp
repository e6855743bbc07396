/*
 * Runs a reusable mite from its growth on a fruit to its fall. Awake builds what is kept between
 * uses, and Init resets the rest and starts a new life. After the grab delay, Update turns the
 * distance between body and attach place into a strain that poses the pivot and, at 1, detaches
 * the mite. Being pulled off and being pushed off share DeTouch and a timed Destroy, which
 * announces the end but leaves the object in place.
 */
#include "game/actors/Mite.h"

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/Interaction.h"

namespace {
constexpr float BodyMass = 5;
constexpr float GrowTime = 0.3f;
constexpr float GrowOvershoot = 1.2f;
constexpr float GrabDelay = 1;
constexpr float SpringMaxDistance = 0.1f;
constexpr float ShrinkBackTime = 0.2f;

void SetSensorActive(Interaction* sensor, bool active) {
    if (!sensor) return;
    sensor->GetGameObject().SetActive(active);
    sensor->GetTransform().SetLocalPosition({});
}
}  // namespace

void Mite::Awake() {
    // The resting places are read once here, before any pull moves the nodes, so that Init can
    // return to them in each new life.
    if (_pivot) _pivotStartLocalPosition = _pivot->LocalPosition();
    if (_place) _placeStartLocalPosition = _place->GetTransform().LocalPosition();
    MakeBurstPools();
    _whiteMaterials.reserve(_materials.size());
    for (const auto& material : _materials) {
        // Each material is copied so that whitening doesn't alter the original. An empty entry
        // still gets a material, which keeps the indices equal to those of _materials.
        auto white = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
        white->color = engine::Color::White();
        _whiteMaterials.push_back(std::move(white));
    }
    // The hole is made with the mite, so that a mite taken from its pool builds nothing.
    if (_holeTemplate.IsSet() && engine::Assets::Exists(_holeTemplate.Path)) {
        // The hole is a sibling of the mite, not its child, so it stays on the fruit when the mite
        // falls.
        _hole = engine::Instantiate(_holeTemplate.Path, GetTransform().Parent());
        if (engine::GameObject* hole = _hole.Get()) hole->SetActive(false);
    }
}

engine::Vector3 Mite::PivotPlace() const { return _pivot ? _pivot->Position() : GetTransform().Position(); }

// Starts a life on the given spot. The mite may have been used before, so timers, tweens, flags,
// listeners and speeds are reset before the new pose is worked out.
void Mite::Init(GameSceneMiteFruit* fruit, const GameSceneMiteFruit::MitePosition& spot, engine::Transform* lookPlace,
                engine::Vector3 scale, bool sideWays, float resistance, float destroyTime) {
    // A timer left from the last life would otherwise end this one early.
    CancelInvoke(OnDestroyInvoke);
    if (_burnMaterial) _burnMaterial->color.a = 0;

    // -1 stands for an empty material list and makes the assignment below skip the renderer.
    _matType = _materials.empty() ? -1 : engine::Random::Range(0, static_cast<int>(_materials.size()));
    Show(true);
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetMass(BodyMass);
        body->SetDrag(0);
    }
    if (engine::MeshRenderer* render = _render.Get(); render && _matType >= 0) {
        const std::shared_ptr<engine::Material>& white = _whiteMaterials[static_cast<size_t>(_matType)];
        white->color = engine::Color::White();
        render->SetSharedMaterial(white);
    }

    if (engine::Transform* model = _miteModel.Get()) {
        // Tweens still running would go on writing over the values set here.
        engine::Tweens::Kill(model);
        model->SetLocalPosition({});
        model->SetLocalScale({1, 1, 1});
    }
    if (_pivot) engine::Tweens::Kill(_pivot.Get());

    IsDying = IsDeTouched = IsDead = false;
    // Earlier listeners are dropped, so whoever wants these events has to subscribe after this
    // point, for example from OnInitialize, which is invoked last.
    OnDeTouchEvent.RemoveAllListeners();
    OnDestroyEvent.RemoveAllListeners();
    Position = spot;

    AttachPlaceV2* place = _place.Get();
    engine::Rigidbody* placeBody = place ? place->GetComponent<engine::Rigidbody>() : nullptr;
    if (engine::Rigidbody* body = _rigid.Get()) {
        // The body stays fully frozen while attached; DeTouch loosens it.
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (placeBody) {
        placeBody->SetVelocity({});
        placeBody->SetAngularVelocity({});
    }
    SetSensorActive(_interactionMite.Get(), true);
    SetSensorActive(_interactionPlace.Get(), true);

    if (fruit) fruit->AddMite(this);

    _destroyTimer = destroyTime;
    _scale = scale;
    _resistance = resistance;
    _type = sideWays ? AttachType::SideWays : AttachType::Straight;
    _fruit = fruit;
    if (engine::Transform* pivot = _pivot.Get()) {
        pivot->SetLocalRotation(engine::Quaternion::Identity());
        pivot->SetLocalPosition(_pivotStartLocalPosition);
    }
    if (place) {
        place->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        place->GetTransform().SetLocalPosition(_placeStartLocalPosition);
    }

    GetGameObject().SetName(std::to_string(engine::Random::Range(0, 999)));

    _lookPlace = lookPlace;
    // The turn must come before the start and end points, which are read from the pivot's
    // resulting position and forward axis.
    if (lookPlace) GetTransform().LookAt(lookPlace->Position());
    _startPositionWorld = PivotPlace();
    const engine::Vector3 forward = _pivot ? _pivot->Forward() : GetTransform().Forward();
    // The end lies behind the start: from (0, 0, 0) with forward (0, 0, 1) and a distance of 0.5,
    // it is (0, 0, -0.5).
    _endPosition = _startPositionWorld - forward * _deTouchStraightMaxMoveDistance;
    if (_pointer) _pointer->SetPosition(_startPositionWorld);
    if (_pointer2w) _pointer2w->SetPosition(_endPosition);

    _burnPercent = 0;
    _coolingDown = false;
    // Gives the unstrained pose for both attach types. It reads _scale and _lookPlace, so both
    // must be set by now.
    SetPivotRotate(0);

    if (!_joint) AddSpring(resistance);

    _busy = true;
    if (engine::Transform* pivot = _pivot.Get()) {
        // The pivot grows from nothing to 1.2 times its scale in 0.3 s and settles in another 0.3
        // s. That ends at 0.6 s, inside the 1 s in which Update is held back, so the strain code
        // doesn't write the scale meanwhile.
        pivot->SetLocalScale({});
        engine::Sequence grow = engine::Tweens::NewSequence();
        grow.Append(engine::Tweens::Scale(*pivot, scale * GrowOvershoot, GrowTime));
        grow.Append(engine::Tweens::Scale(*pivot, scale, GrowTime));
        // The mite may be gone when this runs, hence the Ref. The place is put back and stopped,
        // so any drift during the growth doesn't count as strain.
        grow.AppendCallback([self = engine::Ref<Mite>(this)] {
            Mite* mite = self.Get();
            if (!mite || !mite->_place) return;
            mite->_place->GetTransform().SetLocalPosition(mite->_placeStartLocalPosition);
            if (auto* body = mite->_place->GetComponent<engine::Rigidbody>()) {
                body->SetVelocity({});
                body->SetAngularVelocity({});
            }
        });
        // With the pivot as target, the Kill on the pivot in Init stops this sequence too.
        grow.SetTarget(pivot);
    }
    if (_type == AttachType::Straight) ShowHole();

    ActivateTime = engine::Time::GameTime() + GrabDelay;
    OnInitialize.Invoke(this);
}

void Mite::AddSpring(float resistance) {
    AttachPlaceV2* place = _place.Get();
    engine::Rigidbody* placeBody = place ? place->GetComponent<engine::Rigidbody>() : nullptr;
    if (!placeBody) return;
    engine::SpringJoint* joint = GetGameObject().AddComponent<engine::SpringJoint>();
    // Automatic anchoring has to be off for the anchor set below to hold.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(placeBody);
    joint->SetSpring(resistance);
    joint->SetMaxDistance(SpringMaxDistance);
    joint->SetConnectedAnchor({0, 0, -0.1f});
    _joint = joint;
}

void Mite::ShowHole() {
    if (!_hole) {
        if (!_holeTemplate.IsSet() || !engine::Assets::Exists(_holeTemplate.Path)) return;
        _hole = engine::Instantiate(_holeTemplate.Path, GetTransform().Parent());
        if (!_hole) return;
    }
    engine::GameObject& hole = *_hole;
    // A reused mite may hang under another parent than when its hole was made.
    if (hole.GetTransform().Parent() != GetTransform().Parent()) hole.GetTransform().SetParent(GetTransform().Parent());
    // The shrink begun by DeTouch could still be running, and would scale the hole away and then
    // hide it.
    engine::Tweens::Kill(&hole.GetTransform());
    hole.SetActive(true);
    hole.GetTransform().SetPosition(Position.World());
    hole.GetTransform().SetRotation(engine::Quaternion::LookRotation(GetTransform().Forward()));
    hole.GetTransform().SetLocalScale(GetTransform().LocalScale());
}

void Mite::KeepSensors() {
    for (Interaction* sensor : {_interactionMite.Get(), _interactionPlace.Get()}) {
        if (!sensor) continue;
        engine::Transform& t = sensor->GetTransform();
        // The offset is cleared first so that x and y follow the sensor's parent; only then is the
        // world z set to 0.
        t.SetLocalPosition({});
        engine::Vector3 world = t.Position();
        world.z = 0;
        t.SetPosition(world);
    }
}

// Strain is the distance from body to place as a share of _deTouchDistance: 2 units of 4 give 0.5,
// and 1 or more means pulled off. Without a body or place it is 0, so such a mite isn't pulled off
// by Update.
float Mite::Strain() const {
    if (!_rigid || !_place) return 0;
    float distance = engine::Vector3::Distance(_rigid->GetTransform().Position(), _place->GetTransform().Position());
    if (distance == 0) distance = 0.01f;
    return distance / _deTouchDistance;
}

void Mite::Update() {
    if (_busy) {
        // The attach place is enabled only once ActivateTime has passed, so until then there is no
        // strain, pose or face to work out.
        if (!(ActivateTime < engine::Time::GameTime())) return;
        _busy = false;
        if (AttachPlaceV2* place = _place.Get()) place->SetEnable(true, true);
    }
    KeepSensors();
    if (IsDeTouched || IsDying) return;
    const float r = Strain();
    if (_type == AttachType::Straight) SetPivotMove(r);
    else SetPivotRotate(r);
    if (r >= 1) DeAttach();
    else PlayFace(r);
}

void Mite::SetPivotMove(float r) {
    engine::Transform* pivot = _pivot.Get();
    if (!pivot || !_pointer || !_pointer2w) return;
    const float a = std::clamp(_deTouchStraightMaxMoveDistanceCurve.Evaluate(r), 0.0f, 1.0f);
    const engine::Vector3 from = _pointer->Position();
    // The curve's value, held within 0 and 1, places the pivot between the two pointers: 0.5 puts
    // it halfway and adds half of _scaleMaxPercent to its z scale.
    pivot->SetPosition(from + (_pointer2w->Position() - from) * a);
    pivot->SetLocalScale({_scale.x, _scale.y, _scale.z + a * _scaleMaxPercent});
}

void Mite::SetPivotRotate(float r) {
    engine::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    pivot->SetLocalScale({_scale.x, _scale.y, _scale.z + std::clamp(r, 0.0f, 1.0f) * _scaleMaxPercent});
    if (!_place) return;
    const engine::Vector3 position = pivot->Position();
    // This is the place mirrored through the pivot, so the pivot faces away from the pull: with
    // the pivot at 0 and the place at x = 1, it looks toward x = -1. When both coincide there is
    // no direction and the turn is skipped.
    const engine::Vector3 away = position - (_place->GetTransform().Position() - position);
    if (away != position) pivot->LookAt(away);
    if (!_lookPlace) return;
    const engine::Vector3 euler = pivot->LocalEulerAngles();
    const engine::Vector3 look{_lookPlace->Position().x, _lookPlace->Position().y, GetTransform().Position().z};
    // Only the z angle is replaced; x and y keep what the turn away from the place gave.
    pivot->SetLocalEulerAngles({euler.x, euler.y, Utils::RotateZVec(position, look).z});
}

// A face is held for 2 s before the strain is looked at again, so the fear face can come that much
// after a sudden pull.
void Mite::PlayFace(float r) {
    if (_playAnimCooldown > 0) {
        _playAnimCooldown -= engine::Time::DeltaTime();
        return;
    }
    if (engine::Animator* anim = _anim.Get()) {
        if (r <= 0.1f)
            anim->Play(engine::Random::Range(0, 100) > 50 ? "mite_face_eat_animation" : "mite_face_grinning_animation");
        else anim->Play("mite_face_fear_animation");
    }
    _playAnimCooldown = 2;
}

void Mite::DeAttach() {
    if (IsDeTouched) return;
    // DeTouch goes first because it lifts the full freeze, under which the impulse from SelfPush
    // could not move the body.
    DeTouch();
    if (AttachPlaceV2* place = _place.Get()) place->SetEnable(false, false);
    StartRoutine(SelfPush());
    if (engine::Animator* anim = _anim.Get()) anim->Play("mite_face_dead_animation");
    DestroyLater();
}

void Mite::DestroyLater() {
    // The timer runs under a fixed name so that Init, Destroy and ToPool can cancel it.
    Invoke(OnDestroyInvoke, _destroyTimer, [this] { Destroy(); });
}

engine::Routine Mite::SelfPush() {
    const engine::Vector3 mite = GetTransform().Position();
    const engine::Vector3 place = _place ? _place->GetTransform().Position() : mite;
    // Points from the mite to the place in the xy plane: a place 3 right and 4 up gives (0.6, 0.8,
    // 0), so the distance doesn't change the force.
    const engine::Vector3 d = engine::Vector3(place.x - mite.x, place.y - mite.y, 0).Normalized();
    co_await engine::WaitForFixedStep();
    if (engine::Rigidbody* body = _rigid.Get())
        body->AddForce({d.x * _deTouchForce, d.y * _deTouchForce, -_deTouchForce}, engine::ForceMode::Impulse);
}

void Mite::DeTouch() {
    if (IsDeTouched) return;
    // Set before the fruit and the listeners are told, so a call back into DeTouch, DeAttach or
    // Push does nothing.
    IsDeTouched = true;
    if (GameSceneMiteFruit* fruit = _fruit.Get()) fruit->RemoveMite(this);
    // The mite can now fall and tumble but keeps its depth.
    if (engine::Rigidbody* body = _rigid.Get()) body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
    if (engine::Transform* pivot = _pivot.Get()) {
        // The mite is moved to where its pivot had been pulled, and the pivot's own offset, turn
        // and stretch then ease out over 0.2 s.
        GetTransform().SetPosition(pivot->Position());
        engine::Tweens::Scale(*pivot, _scale, ShrinkBackTime);
        engine::Tweens::LocalRotate(*pivot, {}, ShrinkBackTime);
        engine::Tweens::LocalMove(*pivot, {}, ShrinkBackTime);
    }
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetUseGravity(true);
        body->SetDrag(0);
    }
    if (engine::GameObject* hole = _hole.Get()) {
        // The hole waits 0.5 s and shrinks for 1 s, so it is hidden 1.5 s after the mite comes
        // off.
        engine::Tweens::Scale(hole->GetTransform(), 0.0f, 1.0f)
            .SetDelay(0.5f)
            .OnComplete([self = engine::Ref<engine::GameObject>(hole)] {
                if (engine::GameObject* h = self.Get()) h->SetActive(false);
            });
    }
    if (AttachPlaceV2* place = _place.Get(); place && place->GetInteraction())
        place->GetInteraction()->GetGameObject().SetActive(false);
    OnDeTouchEvent.Invoke(this);
}

// Knocks the mite off with an outside force. It ends as DeAttach does, but PushAfterStep applies
// the given force in place of SelfPush, and a mite already off or dead ignores it.
void Mite::Push(engine::Vector3 force) {
    if (IsDead || IsDeTouched) return;
    DeTouch();
    if (AttachPlaceV2* place = _place.Get()) place->SetEnable(false, false);
    StartRoutine(PushAfterStep(force));
    if (engine::Animator* anim = _anim.Get()) anim->Play("mite_face_dead_animation");
    DestroyLater();
}

engine::Routine Mite::PushAfterStep(engine::Vector3 force) {
    co_await engine::WaitForFixedStep();
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->AddForce(force, engine::ForceMode::Impulse);
        // The same vector serves as torque, so a harder push also spins the mite faster.
        body->AddTorque(force, engine::ForceMode::Impulse);
    }
}

// Ends the life once, whether by the timer or by a direct call, which cancels the timer. Whatever
// still holds the place is released before the listeners hear of it.
void Mite::Destroy() {
    if (IsDead) return;
    CancelInvoke(OnDestroyInvoke);
    if (AttachPlaceV2* place = _place.Get()) place->DeAttachAll();
    IsDead = true;
    if (engine::GameObject* hole = _hole.Get()) {
        // A _destroyTimer under 1.5 s gets here before the hole has finished shrinking, so the
        // tween is stopped and the hole hidden at once.
        engine::Tweens::Kill(&hole->GetTransform());
        hole->SetActive(false);
    }
    OnDestroyEvent.Invoke(this);
}

void Mite::DestroyMite() {
    if (!IsDead) Destroy();
}

void Mite::Show(bool show) {
    if (engine::Transform* model = _miteModel.Get()) model->GetGameObject().SetActive(show);
}

// A pending timer would otherwise call Destroy on a pooled mite. The place stays disabled until
// Update enables it in the next life.
void Mite::ToPool() {
    CancelInvoke(OnDestroyInvoke);
    if (AttachPlaceV2* place = _place.Get()) place->SetEnable(false, false);
}
