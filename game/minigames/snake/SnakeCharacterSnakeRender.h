#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

class SnakeCharacterSnake;

/// A snake's body drawn as one smooth line through its parts' models, rebuilt after every frame
/// while the snake is on screen; it also tells whether the snake is on screen.
class SnakeBodyLine : public engine::Behaviour {
public:
    /// Viewport bounds of the visibility test: a little past the left, right and top edges, but
    /// not past the bottom one.
    static constexpr float ViewportSlack = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetMaterialColor(const engine::Color& color);
    void SetMaterial(std::shared_ptr<engine::Material> material);
    static float GetLength(const std::vector<engine::Vector3>& points);
    /// Whether some part lies in the main camera's view.
    bool TestVisible() const;

    engine::CallbackList<> OnUpdate;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> currentCords;
    bool isVisibleCatched = false;
    float thickness = 0.025f;
    int smoothResolution = 15;

    template <class V>
    void Fields(V& v) {
        v("_meshRecreateRate", _meshRecreateRate);
        v("thickness", thickness);
        v("smoothResolution", smoothResolution);
    }

protected:
    void Build();
    void Commit();

    int _meshRecreateRate = 10;
    engine::Ref<engine::LineRenderer> _lineRender;
    engine::Ref<SnakeCharacterSnake> _worm;
    std::vector<engine::Vector3> _cords;
};

/// The body line the snake refers to.
class SnakeCharacterSnakeRender : public SnakeBodyLine {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopThread(); }
    void OnApplicationQuit() override { StopThread(); }
    void Setup() { _threadDone = true; }
    bool ThreadDone() const { return _threadDone; }
    bool ThreadDataReaded() const { return _threadDataReaded; }

private:
    // The line is built on the main thread; these only keep the record's shape.
    void StopThread() { _wormThread.reset(); }

    std::shared_ptr<void> _wormThread;
    bool _threadDone = false;
    bool _threadDataReaded = false;
};

/// The same line without the thread record.
class SnakeCharacterSnakeRenderMesh : public SnakeBodyLine {};
