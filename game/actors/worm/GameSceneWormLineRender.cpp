/*
 * Passes segment positions to a background worker and draws the smoothed line it hands back.
 * LateUpdate takes a result, draws it, raises OnUpdateEvent and posts fresh positions; Work
 * smooths them and posts the next result. The flags decide who may touch the shared arrays: the
 * worker while DataReaded is set, the main thread otherwise. One round goes from Done, to both
 * flags, to DataReaded alone, and back to Done.
 */
#include "game/actors/worm/GameSceneWormLineRender.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/ThreadPriority.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/LineSmoother.h"

using Flags = GameSceneWormLineRender::Exchange;

void GameSceneWormLineRender::Setup() {
    // Setting Done up front lets the first LateUpdate through with the initial empty result, which
    // is what posts the first positions.
    if (_exchange) _exchange->Flags.fetch_or(Flags::Done, std::memory_order_release);
}

bool GameSceneWormLineRender::ThreadDone() const {
    return _exchange && (_exchange->Flags.load(std::memory_order_acquire) & Flags::Done);
}

bool GameSceneWormLineRender::ThreadDataReaded() const {
    return _exchange && (_exchange->Flags.load(std::memory_order_acquire) & Flags::DataReaded);
}

void GameSceneWormLineRender::OnEnable() {
    if (_exchange) return;
    _exchange = std::make_shared<Exchange>();
    // Resolution is copied here, so a later change of the field reaches the worker at the next
    // enable.
    _exchange->Resolution = std::max(1, _smoothResolution);
    Setup();
    try {
        // The detached thread holds its own reference to the block and never touches the
        // component, so it may outlive it.
        std::thread(&GameSceneWormLineRender::Work, _exchange).detach();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Worm outline worker not started: ") + e.what());
        // Without a block, HasWorker reports false, LateUpdate does nothing and a later enable can
        // try again.
        _exchange.reset();
    }
}

void GameSceneWormLineRender::OnDisable() {
    // Nothing is joined: the worker sees Stop after its nap or its current smoothing, and the
    // block lives until both sides let go. Repeated calls change nothing more, so the destroy and
    // quit handlers can call this too.
    if (_exchange) _exchange->Stop.store(true, std::memory_order_release);
    _exchange.reset();
    _cords.clear();
}

void GameSceneWormLineRender::Work(std::shared_ptr<Exchange> exchange) {
    engine::LowerCurrentThreadPriority();
    const auto nap = std::chrono::milliseconds(10);
    try {
        while (!exchange->Stop.load(std::memory_order_acquire)) {
            if (!(exchange->Flags.load(std::memory_order_acquire) & Flags::DataReaded)) {
                std::this_thread::sleep_for(nap);
                continue;
            }
            std::this_thread::sleep_for(nap);
            if (exchange->Stop.load(std::memory_order_acquire)) return;
            exchange->Flags.fetch_and(static_cast<std::uint8_t>(~Flags::Done), std::memory_order_acq_rel);
            const std::shared_ptr<const std::vector<engine::Vector3>> positions = exchange->Positions;
            // With fewer than two positions there is no line to smooth, and the earlier Cords are
            // handed back.
            if (positions && positions->size() >= 2) {
                std::vector<engine::Vector3> copy(*positions);
                exchange->Cords = std::make_shared<const std::vector<engine::Vector3>>(
                    LineSmoother::SmoothList(copy, exchange->Resolution));
            }
            // A plain store sets Done and clears DataReaded at once. It must follow the write of
            // Cords, since its release makes them visible to the main thread.
            exchange->Flags.store(Flags::Done, std::memory_order_release);
        }
    } catch (...) {
        // A failed worker still hands back a result, an empty one, so the line goes on.
        exchange->Cords = std::make_shared<const std::vector<engine::Vector3>>();
        exchange->Flags.store(Flags::Done, std::memory_order_release);
    }
}

void GameSceneWormLineRender::LateUpdate() {
    Exchange* exchange = _exchange.get();
    if (!exchange) return;
    const std::uint8_t flags = exchange->Flags.load(std::memory_order_acquire);
    if (!(flags & Flags::Done) || (flags & Flags::DataReaded)) return;
    if (exchange->Cords) _cords.assign(exchange->Cords->begin(), exchange->Cords->end());
    // Set before the event below, because listening caps read CurrentCords.
    _currentCords = _cords;
    if (engine::LineRenderer* line = _lineRender.Get()) {
        line->SetPositions(_cords);
        line->UseWorldSpace = true;
        const float width = _extraWidth + (_worm.Get() ? _worm->Width() : 0);
        line->StartWidth = width;
        line->EndWidth = width;
    }
    OnUpdateEvent.Invoke();
    // Each round gets a new array, so the main thread never writes to one the worker may be
    // reading.
    auto positions = std::make_shared<std::vector<engine::Vector3>>();
    if (const GameSceneWorm* worm = _worm.Get())
        for (const auto& part : worm->Parts())
            if (part.Get()) positions->push_back(part->GetTransform().Position());
    exchange->Positions = std::move(positions);
    // Must come after Positions is stored: from here on the block's arrays belong to the worker.
    exchange->Flags.fetch_or(Flags::DataReaded, std::memory_order_release);
}

float GameSceneWormLineRender::GetLength(const std::vector<engine::Vector3>& points) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Magnitude();
    return length;
}

void GameSceneWormLineRender::ClearMeshData() { _cords.clear(); }
