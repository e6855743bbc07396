#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/actors/worm/GameSceneWormRender.h"

class GameSceneWorm;

/// Draws a smoothed line through the worm's segments (its highlight outline). The smoothing
/// runs on a lowest-priority worker while the component is enabled; whole arrays pass between
/// the threads through two flags, and the main thread never waits.
class GameSceneWormLineRender : public GameSceneWormRender {
public:
    /// What one enable shares with its worker. A later enable gets a new block, so a worker
    /// still winding down can only write its own.
    struct Exchange {
        static constexpr std::uint8_t Done = 1;
        static constexpr std::uint8_t DataReaded = 2;
        /// Both flags in one word, so the worker sets one and clears the other in one store.
        std::atomic<std::uint8_t> Flags{0};
        std::atomic<bool> Stop{false};
        int Resolution = 15;
        std::shared_ptr<const std::vector<engine::Vector3>> Positions;
        std::shared_ptr<const std::vector<engine::Vector3>> Cords =
            std::make_shared<const std::vector<engine::Vector3>>();
    };

    void Setup();
    bool ThreadDone() const;
    bool ThreadDataReaded() const;
    /// Whether a worker is running for the current enable.
    bool HasWorker() const { return _exchange != nullptr; }
    float GetLength(const std::vector<engine::Vector3>& points) const;
    void ClearMeshData();
    GameSceneWorm* Worm() const { return _worm.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_lineRender", _lineRender);
        v("_worm", _worm);
        v("_extraWidth", _extraWidth);
        v("smoothResolution", _smoothResolution);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void OnApplicationQuit() override { OnDisable(); }

public:
    void LateUpdate() override;

private:
    static void Work(std::shared_ptr<Exchange> exchange);

    engine::Ref<engine::LineRenderer> _lineRender;
    engine::Ref<GameSceneWorm> _worm;
    float _extraWidth = 0;
    int _smoothResolution = 15;
    std::shared_ptr<Exchange> _exchange;
    std::vector<engine::Vector3> _cords;
};
