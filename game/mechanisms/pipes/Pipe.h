#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/ExecutableBool.h"

class AttachPlaceV2;
class PipeLink;
class PipeSystem;

/// The scene points a carried object follows; they are read live, so a way moves with its piece.
using PipePoints = std::vector<engine::Ref<engine::Transform>>;
/// A way through a piece: a road's own list, or a reversed copy of it.
using SharedPipePoints = std::shared_ptr<const PipePoints>;

/// One piece of a vacuum pipe network: its ends (`PipeLink`) meet other ends, its roads lead
/// from end to end, and it is filled when the network reaches it from a source.
class Pipe : public engine::Behaviour {
public:
    enum class PipeState { None = 0, Static = 1, Move = 2 };
    /// The catalogue of piece kinds; indexes the network's piece templates.
    enum class PipeType { Straight = 0, Cross = 1, Corner = 2, TShape = 3, Vacuum = 4, Gofra = 5 };

    /// A way between two ends. The list is shared with every straight lookup of it.
    struct Road {
        engine::Ref<PipeLink> From;
        engine::Ref<PipeLink> To;
        std::shared_ptr<PipePoints> Points = std::make_shared<PipePoints>();

        template <class V>
        void Fields(V& v) {
            v("From", From);
            v("To", To);
            v("Points", *Points);
        }
    };

    void Awake() override;

    /// Called by the network at its creation: `onRefresh` recomputes the whole network.
    void Init(PipeSystem* sys, std::function<void()> onRefresh);
    void SetSystem(PipeSystem* sys);
    PipeSystem* GetSystem() const { return _system.Get(); }
    void SetEvent(std::function<void()> refresh) { _onRefresh = std::move(refresh); }
    void RemoveEvent() { _onRefresh = nullptr; }
    /// The network's change callback, run before the piece recomputes itself.
    void InvokeRefresh() const;

    /// True makes the piece a filled source, false an unfilled ordinary piece.
    void SetEnableSource(bool s);
    void Refresh();
    void RefreshInner();
    /// The network's fill.
    void SetConnection(bool connection);
    /// One of this piece's ends has a partner owned by `pipeSegment`.
    bool HasConnection(const Pipe* pipeSegment) const;
    /// The way through this piece from the end nearest `pos` toward the piece `seg`: empty
    /// when no road joins those ends, null when `seg` is this piece and no road leaves there.
    SharedPipePoints GetPath(engine::Vector3 pos, const Pipe* seg) const;
    /// The way that begins at the end nearest the position; only that end's point without a
    /// road there; empty (and logged) when the lookup fails.
    SharedPipePoints GetRoadCloses(engine::Vector3 transformPosition) const;
    void ClearRoad() { _roads.clear(); }
    void SetRoads(PipeLink* upperLink, PipeLink* lowerLink, PipePoints points);
    void Catch(AttachPlaceV2* pl);
    void OnMoveSound();

    bool IsFill() const { return _isFill || _isSource; }
    bool IsSource() const { return _isSource; }
    bool IsConnected() const { return _isConnected; }
    const std::vector<engine::Ref<PipeLink>>& Links() const { return _links; }
    const std::vector<Road>& Roads() const { return _roads; }
    bool UseRayInteraction() const { return _rayCastInteraction; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    /// Raised whenever the piece has recomputed its connection state.
    engine::CallbackList<> OnRefreshEvent;

    template <class V>
    void Fields(V& v) {
        v("OnRefreshEvent", OnRefreshEvent);
        v("_executable", _executable);
        v("_system", _system);
        v("_pipeState", _pipeState);
        v("_roads", _roads);
        v("_links", _links);
        v("_speedMultiplier", _speedMultiplier);
        v("_isSource", _isSource);
        v("_rayCastInteraction", _rayCastInteraction);
        v("_isFill", _isFill);
    }

protected:
    PipeState _pipeState = PipeState::None;

private:
    /// The end nearest `pos`; ties go to the earlier end.
    PipeLink* NearestLink(engine::Vector3 pos) const;

    std::function<void()> _onRefresh;
    engine::Ref<ExecutableBool> _executable;
    engine::Ref<PipeSystem> _system;
    std::vector<Road> _roads;
    std::vector<engine::Ref<PipeLink>> _links;
    float _speedMultiplier = 1;
    bool _isSource = false;
    bool _rayCastInteraction = false;
    bool _isConnected = false;
    bool _isFill = false;
};
