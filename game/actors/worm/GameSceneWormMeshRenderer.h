#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/actors/worm/GameSceneWormRender.h"
#include "game/actors/worm/RopeSection.h"

class GameSceneWorm;

/// Draws the worm's body as a tube (the mesh "cable") around a smoothed curve through its
/// segments, rebuilt every late frame into reused lists.
class GameSceneWormMeshRenderer : public GameSceneWormRender {
public:
    /// A moving frame along the curve; each ring is oriented from its own direction alone.
    struct CurveFrame {
        engine::Vector3 position{0, 0, 0};
        engine::Vector3 tangent{0, 0, 1};
        engine::Vector3 normal{0, 1, 0};
        engine::Vector3 binormal{-1, 0, 0};

        void Reset() { *this = CurveFrame{}; }
        /// Turns the tangent onto `direction` and twists about it by `twist` degrees.
        void Transport(const engine::Vector3& newPosition, const engine::Vector3& direction, float twist);
        void SetTwist(float degrees);
        void SetTwistAndTangent(float degrees, const engine::Vector3& newTangent);
    };

    GameSceneWorm* Worm() const { return _worm.Get(); }
    void SetWorm(GameSceneWorm* worm);
    const engine::Mesh* GetMesh() const { return _mesh.get(); }
    /// Rebuilds the tube from the segments now; what each late frame does.
    void Rebuild();

    template <class V>
    void Fields(V& v) {
        v("filter", _filter);
        v("section", _section);
        v("thickness", _thickness);
        v("smoothFrom", _smoothFrom);
        v("uvSize", _uvSize);
        v("uvOffset", _uvOffset);
        v("Worm", _worm);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    void LateUpdate() override { Rebuild(); }

private:
    engine::Ref<engine::MeshFilter> _filter;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _normals;
    std::vector<engine::Vector4> _tangents;
    std::vector<engine::Vector2> _uvs;
    std::vector<std::uint32_t> _tris;
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _smoothed;
    CurveFrame _frame;
    std::shared_ptr<RopeSection> _section;
    float _thickness = 0.025f;
    float _smoothFrom = 0.8f;
    float _uvSize = 1;
    float _uvOffset = 1;
    engine::Ref<GameSceneWorm> _worm;
};
