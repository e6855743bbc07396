/*
 * Builds a tube mesh along the worm's segments. Rebuild smooths the segment positions, moves them
 * into local space, sets a ring of section vertices around each point and joins neighbouring rings
 * with triangles. It then publishes the unsmoothed positions and raises OnUpdateEvent, which moves
 * the listening caps. The mesh exists only between OnEnable and OnDisable; outside that, Rebuild
 * still publishes but fills no mesh.
 */
#include "game/actors/worm/GameSceneWormMeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/LineSmoother.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// Nearly coincident points give zero instead of a direction made from rounding noise.
Vector3 UnitOrZero(const Vector3& v) { return v.Magnitude() <= 0.00001f ? Vector3{} : v.Normalized(); }
}  // namespace

void GameSceneWormMeshRenderer::CurveFrame::Transport(const Vector3& newPosition, const Vector3& direction,
                                                      float twist) {
    // Carries the frame over by the turn from the old tangent to the new direction, then twists it
    // about that direction. It needs the old tangent, so tangent is overwritten last.
    const Quaternion turn = Quaternion::AngleAxis(twist, direction) * Quaternion::FromToRotation(tangent, direction);
    normal = turn * normal;
    binormal = turn * binormal;
    position = newPosition;
    tangent = direction;
}

// Turns on from the current normal, so calls add up: 30 and then 15 make 45 degrees.
void GameSceneWormMeshRenderer::CurveFrame::SetTwist(float degrees) {
    const Quaternion twist = Quaternion::AngleAxis(degrees, tangent);
    normal = twist * normal;
    binormal = twist * binormal;
}

void GameSceneWormMeshRenderer::CurveFrame::SetTwistAndTangent(float degrees, const Vector3& newTangent) {
    tangent = newTangent;
    // The normal is the tangent turned a quarter in the XY plane: tangent (1,0,0) gives normal
    // (0,1,0) and binormal (0,0,1). A tangent along z gives zero for both.
    normal = UnitOrZero(Vector3{-tangent.y, tangent.x, 0});
    binormal = Vector3::Cross(tangent, normal);
    SetTwist(degrees);
}

void GameSceneWormMeshRenderer::SetWorm(GameSceneWorm* worm) { _worm = worm; }

void GameSceneWormMeshRenderer::OnEnable() {
    if (!_filter.Get()) _filter = GetGameObject().GetComponent<engine::MeshFilter>();
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->Name = "cable";
    if (engine::MeshFilter* filter = _filter.Get()) filter->SetSharedMesh(_mesh);
}

void GameSceneWormMeshRenderer::OnDisable() {
    // The filter is emptied only if it still shows this mesh, so one assigned by other code stays.
    if (engine::MeshFilter* filter = _filter.Get())
        if (filter->SharedMesh() == _mesh) filter->SetSharedMesh(nullptr);
    _mesh.reset();
}

void GameSceneWormMeshRenderer::Rebuild() {
    // Clearing comes before the checks, so an early return leaves an empty mesh, while the
    // published coordinates stay as they were and no event is raised.
    if (_mesh) _mesh->Clear();
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uvs.clear();
    _tris.clear();
    const GameSceneWorm* worm = _worm.Get();
    if (!worm || worm->Parts().empty() || !_section) return;
    _points.clear();
    for (const auto& part : worm->Parts()) {
        if (!part.Get()) return;
        _points.push_back(part->GetTransform().Position());
    }
    // A tube needs two points and a resolution of at least 1.
    if (_points.size() < 2) return;
    LineSmoother::SmoothInto(_points, std::max(1, static_cast<int>(_smoothFrom)), _smoothed);
    const size_t m = _smoothed.size();
    const int r = _section->Segments();
    if (m < 2 || r < 1) return;
    // A ring has one vertex more than the section has segments, so the section must hold at least
    // that many vertices.
    const size_t ring = static_cast<size_t>(r) + 1;

    float length = 0;
    for (size_t i = 1; i < m; ++i) length += (_smoothed[i] - _smoothed[i - 1]).Magnitude();
    // The length is summed before the move to local space, so it is in world units. A _uvSize of 0
    // counts as 1; length 4, size 2 and offset 0.5 advance u by 1 per ring.
    const float step = length / (_uvSize == 0 ? 1 : _uvSize) * _uvOffset;
    float u = 0;
    // The rings are built in the renderer's own space.
    const engine::Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    for (Vector3& point : _smoothed) point = toLocal.MultiplyPoint3x4(point);
    for (size_t i = 0; i < m; ++i) {
        _frame.Reset();
        const Vector3& p = _smoothed[i];
        const Vector3& a = _smoothed[i == 0 ? 0 : i - 1];
        const Vector3& b = _smoothed[std::min(i + 1, m - 1)];
        // Adding the two unit directions aims the ring halfway through a bend: (1,0,0) and (0,1,0)
        // give (1,1,0). At either end one neighbour is the point itself and adds zero, leaving the
        // single real direction.
        _frame.Transport(p, UnitOrZero(b - p) + UnitOrZero(p - a), 0);
        u += step;
        for (size_t j = 0; j < ring; ++j) {
            const engine::Vector2& v = _section->vertices[j];
            const Vector3 vertex = _frame.position + (_frame.normal * v.x + _frame.binormal * v.y) * _thickness;
            const Vector3 normal = vertex - _frame.position;
            const Vector3 tangent = Vector3::Cross(_frame.tangent, normal);
            _vertices.push_back(vertex);
            _normals.push_back(normal);
            _tangents.push_back({tangent.x, tangent.y, tangent.z, 1});
            _uvs.push_back({u, u});
            // The last vertex of a ring and the last ring start no quad, as they have no
            // successor.
            if (j + 1 < ring && i + 1 < m) {
                const auto b0 = static_cast<std::uint32_t>(i * ring);
                const auto b1 = static_cast<std::uint32_t>((i + 1) * ring);
                const auto jj = static_cast<std::uint32_t>(j);
                // Two triangles per quad. With 8 segments a ring has 9 vertices, so i = 1 and j =
                // 0 give 9, 10, 18 and 10, 19, 18.
                _tris.insert(_tris.end(), {b0 + jj, b0 + jj + 1, b1 + jj, b0 + jj + 1, b1 + jj + 1, b1 + jj});
            }
        }
    }
    // These are still world positions, one per segment, since only _smoothed was converted; caps
    // therefore sit on the end segments.
    _currentCords.assign(_points.begin(), _points.end());
    if (_mesh) {
        _mesh->SetVertices(_vertices);
        _mesh->SetNormals(_normals);
        _mesh->SetTangents(_tangents);
        _mesh->SetUv(_uvs);
        _mesh->SetTriangles(_tris);
    }
    OnUpdateEvent.Invoke();
}
