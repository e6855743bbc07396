#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

class GofraDrag;
class GofraSegment;
class Pipe;
class PipeLink;

/// A corrugated tube of a pipe network: a chain of jointed segments whose base is fixed and
/// whose free end the handle drags. It keeps the tube pipe's two ends at its first and last
/// segments, its single road through the segments, and the segments' drawn lengths.
class GofraSystem : public engine::Behaviour {
public:
    enum class GofraType { OneSided = 0, DoubleSided = 1 };
    /// How the base may move while the tube is dragged.
    enum class GofraMoveType { Static = 0, Free = 1, MoveX = 2, MoveY = 3 };

    static constexpr float SizeBase = 0.2f;
    static constexpr float PullInSlack = 0.2f;
    static constexpr float StaticTurnBackTime = 0.5f;
    static constexpr int SnapForce = 2500;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnDragStart();
    void OnDragEnd();
    /// Snaps `seg` onto the pipe end `closes`.
    void Attach(GofraSegment* seg, PipeLink* closes);
    /// Releases the tube: it is free as during a drag.
    void DeAttach(GofraSegment* seg);
    bool IsSelfLink(const PipeLink* i) const;
    GofraSegment* GetLastSegment() const;
    void Rotate();
    void Move();
    void Scale();

    /// Authoring: lays `_length` segments from the template, base first.
    void ReCreate();
    GofraSegment* SpawnSegment(engine::Vector3 pos);
    /// Authoring: a copy of the segment template under the container.
    GofraSegment* Create();
    /// Edit-time checks: a tube on the grid at depth 0, the start circle of one-sided tubes.
    void ValidateInEditor();

    bool IsAttached() const { return _isAttached; }
    bool IsRootBack() const { return _rootBack; }
    const std::vector<engine::Ref<GofraSegment>>& Segments() const { return _segments; }
    const std::vector<engine::Vector3>& StartPoses() const { return _startPoses; }

    template <class V>
    void Fields(V& v) {
        v("_gofraSegmentPrefab", _gofraSegmentPrefab);
        v("_gofraDrag", _gofraDrag);
        v("_container", _container);
        v("_pipe", _pipe);
        v("_staticTrigger", _staticTrigger);
        v("_pullOutMaxDist", _pullOutMaxDist);
        v("_pullInSpeed", _pullInSpeed);
        v("_rotateLimitDrag", _rotateLimitDrag);
        v("_rotateLimitUsual", _rotateLimitUsual);
        v("_length", _length);
        v("_distancePerSegment", _distancePerSegment);
        v("_distanceMaxScale", _distanceMaxScale);
        v("_distanceScaleMultiplier", _distanceScaleMultiplier);
        v("_angleMaxScale", _angleMaxScale);
        v("_angleScaleMultiplier", _angleScaleMultiplier);
        v("_gridDepend", _gridDepend);
        v("_type", _type);
        v("_moveType", _moveType);
        v("_static", _static);
        v("_startCircle", _startCircle);
        v("_upperOffset", _upperOffset);
        v("_lowerOffset", _lowerOffset);
        v("_upperLink", _upperLink);
        v("_lowerLink", _lowerLink);
    }

private:
    /// The pipe ends follow the first and last segments.
    void PlaceLinks();
    void SetRotateLimit(GofraSegment& segment, float limit);

    engine::TemplateRef _gofraSegmentPrefab;
    engine::Ref<GofraDrag> _gofraDrag;
    engine::Ref<engine::Transform> _container;
    engine::Ref<Pipe> _pipe;
    engine::Ref<engine::BoxCollider> _staticTrigger;
    float _pullOutMaxDist = 2;
    float _pullInSpeed = 10;
    float _rotateLimitDrag = 30;
    float _rotateLimitUsual = 0;
    int _length = 5;
    float _distancePerSegment = 0.5f;
    float _distanceMaxScale = 4;
    float _distanceScaleMultiplier = 0;
    float _angleMaxScale = 2;
    float _angleScaleMultiplier = 0;
    bool _gridDepend = true;
    GofraType _type = GofraType::OneSided;
    GofraMoveType _moveType = GofraMoveType::Static;
    bool _static = false;
    engine::Ref<engine::GameObject> _startCircle;
    std::vector<engine::Ref<GofraSegment>> _segments;
    std::vector<engine::Vector3> _startPoses;
    bool _rootBack = false;
    bool _isAttached = false;
    engine::Vector3 _upperOffset;
    engine::Vector3 _lowerOffset;
    engine::Ref<PipeLink> _upperLink;
    engine::Ref<PipeLink> _lowerLink;
};
