#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/CurveCodec.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/actors/IPushable.h"
#include "game/actors/ITouchAble.h"

class AttachPlaceV2;
class EffectPool;
class Interaction;

/// A pooled mite that bites a fruit spot through a spring: it shows its strain as its place is
/// pulled, tears off at its tear-off distance, flies off and is destroyed; fire burns it
/// through, a push knocks it off.
class Mite : public engine::Behaviour, public IPushable, public ITouchAble {
public:
    enum class AttachType : int { Straight = 0, SideWays = 1 };

    /// The name of the delayed destruction.
    static constexpr std::string_view OnDestroyInvoke = "Destroy";

    /// Sets the mite on `spot` of `fruit` (placed there by the caller): fresh flags, listeners of
    /// the tear-off and destroy events dropped, grown in, and grabbable one second later.
    void Init(GameSceneMiteFruit* fruit, const GameSceneMiteFruit::MitePosition& spot, engine::Transform* lookPlace,
              engine::Vector3 scale, bool sideWays, float resistance, float destroyTime);
    void Push(engine::Vector3 force) override;
    void Touch() override {}
    /// Each physics step the mite is in the fire.
    void FireUp(const engine::Material& material);
    void DestroyMite();
    void Show(bool show);
    void ToPool();
    /// Torn off by pulling; nothing when torn off already.
    void DeAttach();
    void Destroy();

    engine::Vector3 PivotPlace() const;
    engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    AttachPlaceV2* Place() const { return _place.Get(); }
    engine::SpringJoint* Spring() const { return _joint.Get(); }
    AttachType Type() const { return _type; }
    float BurnPercent() const { return _burnPercent; }
    bool IsBusy() const { return _busy; }
    /// Body-to-place distance over the tear-off distance, as the frame reads it.
    float Strain() const;

    GameSceneMiteFruit::MitePosition Position;
    bool IsDeTouched = false;
    bool IsDead = false;
    bool IsDying = false;
    float ActivateTime = 0;

    engine::CallbackList<Mite*> OnInitialize;
    engine::CallbackList<Mite*> OnDeTouchEvent;
    engine::CallbackList<Mite*> OnDestroyEvent;

    void Update() override;
    /// Cools a mite that has left the fire.
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_parts", _parts);
        v("_materials", _materials);
        v("_holeTemplate", _holeTemplate);
        v("_effectDetouchFireTemplate", _effectDetouchFireTemplate);
        v("_render", _render);
        v("_anim", _anim);
        v("_place", _place);
        v("_rigid", _rigid);
        v("_miteModel", _miteModel);
        v("_pointer", _pointer);
        v("_pointer2w", _pointer2w);
        v("_interactionMite", _interactionMite);
        v("_interactionPlace", _interactionPlace);
        v("_pivot", _pivot);
        v("_scaleMaxPercent", _scaleMaxPercent);
        v("_deTouchDistance", _deTouchDistance);
        v("_deTouchStraightMaxMoveDistance", _deTouchStraightMaxMoveDistance);
        v("_deTouchStraightMaxMoveDistanceCurve", _deTouchStraightMaxMoveDistanceCurve);
        v("_deTouchForce", _deTouchForce);
        v("_resistance", _resistance);
        v("_type", _type);
        v("_destroyTimer", _destroyTimer);
    }

protected:
    void Awake() override;

private:
    void DeTouch();
    void SetPivotMove(float r);
    void SetPivotRotate(float r);
    void PlayFace(float r);
    void Burn(float p);
    void BurnThrough();
    void MakeBurstPools();
    void ShowHole();
    void AddSpring(float resistance);
    void KeepSensors();
    /// Calls Destroy after the destroy time, by its name.
    void DestroyLater();
    engine::Routine SelfPush();
    engine::Routine PushAfterStep(engine::Vector3 force);

    engine::TemplateRef _parts;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    // A white copy of each of `_materials`, made once: the body wears one from each Init.
    std::vector<std::shared_ptr<engine::Material>> _whiteMaterials;
    engine::TemplateRef _holeTemplate;
    std::vector<engine::TemplateRef> _effectDetouchFireTemplate;
    engine::Ref<engine::MeshRenderer> _render;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<AttachPlaceV2> _place;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::Transform> _miteModel;
    engine::Ref<engine::Transform> _pointer;
    engine::Ref<engine::Transform> _pointer2w;
    engine::Ref<Interaction> _interactionMite;
    engine::Ref<Interaction> _interactionPlace;
    engine::Ref<engine::Transform> _pivot;
    float _scaleMaxPercent = 0;
    float _deTouchDistance = 1;
    float _deTouchStraightMaxMoveDistance = 0.5f;
    engine::AnimationCurve _deTouchStraightMaxMoveDistanceCurve;
    float _deTouchForce = 500;
    float _resistance = 300;
    AttachType _type = AttachType::Straight;
    float _destroyTimer = 1;

    engine::Vector3 _startPositionWorld;
    engine::Vector3 _endPosition;
    engine::Vector3 _scale{1, 1, 1};
    engine::Ref<engine::Transform> _lookPlace;
    engine::Ref<GameSceneMiteFruit> _fruit;
    engine::Ref<engine::GameObject> _hole;
    float _playAnimCooldown = 0;
    bool _busy = false;
    engine::Vector3 _pivotStartLocalPosition;
    engine::Vector3 _placeStartLocalPosition;
    float _burnPercent = 0;
    bool _coolingDown = false;
    float _coolDownFrom = 0;
    long long _coolDownSetFrame = 0;
    int _matType = -1;
    std::shared_ptr<engine::Material> _burnMaterial;
    engine::Ref<engine::SpringJoint> _joint;
    bool _loggedMissingFire = false;
    engine::Ref<EffectPool> _partsPool;
    /// In `_effectDetouchFireTemplate` order.
    std::vector<engine::Ref<EffectPool>> _firePools;
};
