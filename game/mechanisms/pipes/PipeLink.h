#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class AttachPlaceV2;
class Interaction;
class Pipe;
class PipeSystem;

/// One end of a pipe piece. Its trigger meets the ends of other pieces of the same network;
/// while its piece is filled and it has no partner it sucks: it shows its particles and
/// offers what its contact sensor finds to the network every half second.
class PipeLink : public engine::Behaviour {
public:
    static constexpr float PollPeriod = 0.5f;
    static constexpr float ConnectDelay = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Takes the end's own collider when none is set.
    void ValidateInEditor();

    /// The suction state follows the owner: filled and open.
    void OnRefresh();
    void TryCatch(Interaction* i);
    void Catch(AttachPlaceV2* p);

    engine::Transform* Point() const { return _point.Get(); }
    Pipe* Owner() const { return _owner.Get(); }
    PipeSystem* System() const;
    bool IsFill() const;
    PipeLink* Connected() const { return _connected.Get(); }
    const std::vector<engine::Ref<PipeLink>>& LinksAround() const { return _linksAround; }

    template <class V>
    void Fields(V& v) {
        v("_owner", _owner);
        v("_point", _point);
        v("_particle", _particle);
        v("_interaction", _interaction);
        v("_collider", _collider);
        v("Connected", _connected);
        v("_updateTime", _updateTime);
    }

private:
    engine::Routine EnableTrigger();
    /// Hidden when something other than the contact stands on the line from this end to it.
    bool IsHidden(const Interaction& contact) const;

    engine::Ref<Pipe> _owner;
    engine::Ref<engine::Transform> _point;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<Interaction> _interaction;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<PipeLink> _connected;
    std::vector<engine::Ref<PipeLink>> _linksAround;
    float _updateTime = PollPeriod;
    std::vector<engine::Ref<Interaction>> _contacts;
};
