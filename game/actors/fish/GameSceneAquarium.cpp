/*
 * Lays a tank out from two numbers, _sizeX and _sizeY. ValidateInEditor first limits them, then
 * measures the meshes to find how far the side walls stand from the middle, and last scales the
 * walls and the water to fit. A missing reference skips the steps that depend on it, so a
 * half-wired tank can still be edited.
 */
#include "game/actors/fish/GameSceneAquarium.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "game/actors/fish/Water.h"

namespace {

/// The world width of the mesh drawn on the object (its bounds times its scale).
float WorldWidth(const engine::GameObject& object) {
    // Without a mesh the width is 0, so that piece simply drops out of the wall offset.
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return 0;
    // The absolute value keeps the width positive for an object mirrored by a negative scale.
    return filter->SharedMesh()->GetBounds().Size().x * std::fabs(object.GetTransform().LossyScale().x);
}

void SetLocalX(engine::Transform* t, float x) {
    if (!t) return;
    engine::Vector3 p = t->LocalPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

void SetLocalXY(engine::Transform* t, float x, float y) {
    if (!t) return;
    t->SetLocalPosition({x, y, t->LocalPosition().z});
}

}  // namespace

void GameSceneAquarium::ValidateInEditor() {
    // The limits come first because the later steps read both sizes; a width of 0 would otherwise
    // flatten the bottom walls.
    _sizeX = std::max(_sizeX, 0.5f);
    _sizeY = std::max(_sizeY, 0.3f);
    const float center = _bottomCenter ? WorldWidth(*_bottomCenter) : 0.0f;
    const float wall = _leftWall1 ? WorldWidth(_leftWall1->GetGameObject()) : 0.0f;
    _wallOffset = center * 0.5f - wall - 0.2f;
    // Half the distance between the side walls. With _sizeX 5, a centre 2 wide, a wall 0.3 wide
    // and a multiplier of 1, the offset is 1 - 0.3 - 0.2 = 0.5 and the walls stand at -2.75 and
    // 2.75.
    const float w = _wallMultiplier * (_sizeX + _wallOffset) * 0.5f;
    SetLocalX(_leftWall1.Get(), -w);
    SetLocalXY(_leftWall2.Get(), -w, _sizeY);
    SetLocalX(_rightWall1.Get(), w);
    SetLocalXY(_rightWall2.Get(), w, _sizeY);
    if (_bottomWallLeft) {
        const engine::Vector3 s = _bottomWallLeft->LocalScale();
        const engine::Vector3 bottom(s.x, s.y, _sizeX * 0.5f);
        // The right wall takes the left one's whole scale, so its own x and y are overwritten.
        _bottomWallLeft->SetLocalScale(bottom);
        if (_bottomWallRight) _bottomWallRight->SetLocalScale(bottom);
    }
    if (_leftWall3Scale) {
        const engine::Vector3 s = _leftWall3Scale->LocalScale();
        const engine::Vector3 side(s.x, _sizeY * 2, s.z);
        _leftWall3Scale->SetLocalScale(side);
        if (_rightWall3Scale) _rightWall3Scale->SetLocalScale(side);
    }
    if (Water* water = _water.Get()) {
        engine::Transform& body = water->GetTransform();
        if (body.ChildCount() > 0) {
            engine::Transform* first = body.GetChild(0);
            engine::Vector3 s = first->LocalScale();
            s.x = (_sizeX + 1.2f) * 0.5f * 0.3f;
            first->SetLocalScale(s);
        }
        // With the default offset and multiplier of 5, a tank of size 5 gives a water width of 5 +
        // 5 * 5 = 30.
        water->SetSize(_sizeWaterOffset + _sizeWaterMultiplier * _sizeX);
    }
}
