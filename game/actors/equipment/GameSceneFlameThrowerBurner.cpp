/*
 * Paints scorch marks into a grid of colours and fades them out through a texture laid over the
 * fruit. SetTarget adds the overlay material to the fruit's renderer, SetBurnZone writes marks
 * into `colorTo`, and the fade routine moves those cells toward `colorOriginal` and copies them to
 * the texture. Painting has no effect until Prepare has built the grid, one frame after Start.
 */
#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector4.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/GameSceneMiteFruit.h"

namespace {
constexpr float FadeTick = 0.05f;
// Reach of the cast along +z from each point; a fruit farther away gets no mark.
constexpr float CastDepth = 50;
constexpr int DefaultLayerMask = 1;
// White with zero alpha: the state in which cells begin and to which they fade.
const engine::Color Rest{1, 1, 1, 0};

engine::Vector4 AsVector(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// The copy has to exist before SetTarget hands the material to a renderer, or the fruit would keep
// the one that was replaced.
void GameSceneFlameThrowerBurner::Awake() {
    // The overlay is this burner's own: its texture is the scorch of one fruit.
    if (_materialFruits) _materialFruits = std::make_shared<engine::Material>(*_materialFruits);
}

void GameSceneFlameThrowerBurner::Start() { StartRoutine(Prepare()); }

// Null keeps the current fruit, and the repeat check keeps the overlay from being added twice to
// the same one.
void GameSceneFlameThrowerBurner::SetTarget(GameSceneMiteFruit* fruit) {
    if (!fruit || fruit == _fruit.Get()) return;
    _fruit = fruit;
    _render = fruit->GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (engine::MeshRenderer* render = _render.Get(); render && _materialFruits) {
        std::vector<std::shared_ptr<engine::Material>> materials = render->SharedMaterials();
        materials.push_back(_materialFruits);
        render->SetSharedMaterials(std::move(materials));
    }
    fruit->EnableCollider();
}

// Sizes are held to at least 1 so the grid is never empty. Fade starts last because it needs the
// texture and both arrays.
engine::Routine GameSceneFlameThrowerBurner::Prepare() {
    co_await engine::NextFrame();
    _width = std::max(1, static_cast<int>(_textureSize.x));
    _height = std::max(1, static_cast<int>(_textureSize.y));
    _texture = std::make_shared<engine::Texture2D>(_width, _height, engine::Color32(Rest));
    _texture->Name = "Scorch";
    if (_materialFruits) {
        _materialFruits->mainTexture = _texture;
        _targetColor = _materialFruits->color;
    }
    colorOriginal.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Rest);
    colorTo = colorOriginal;
    _texture->Apply();
    StartRoutine(Fade());
}

engine::Routine GameSceneFlameThrowerBurner::Fade() {
    while (true) {
        co_await engine::WaitForSeconds(FadeTick);
        FadePrgress();
    }
}

void GameSceneFlameThrowerBurner::FadePrgress() {
    if (!_texture) return;
    const float step = engine::Time::DeltaTime() * _fadeSpeed;
    bool changed = false;
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) {
            // Cells are stored row by row: x 3, y 2 at width 64 is cell 2 * 64 + 3 = 131.
            engine::Color& to = colorTo[Index(x, y)];
            const engine::Color& rest = colorOriginal[Index(x, y)];
            // Only alpha decides whether a cell is at rest, so unmarked cells cost no texture
            // write.
            if (to.a == rest.a) continue;
            const engine::Vector4 moved = engine::Vector4::MoveTowards(AsVector(to), AsVector(rest), step);
            to = {moved.x, moved.y, moved.z, moved.w};
            _texture->SetPixel(x, y, engine::Color32(to));
            changed = true;
        }
    // One upload covers all cells changed in this step, and none is made when nothing moved.
    if (changed) _texture->Apply();
}

void GameSceneFlameThrowerBurner::SetBurnZone(const std::vector<engine::Vector3>& points) {
    const GameSceneMiteFruit* fruit = _fruit.Get();
    if (!fruit || points.empty() || colorTo.empty()) return;
    const engine::Collider* target = fruit->Collider();
    const float radius = static_cast<float>(_burnSize) - 0.2f;
    for (const engine::Vector3& p : points) {
        engine::RaycastHit hit;
        if (!engine::Physics::Linecast(p, p + engine::Vector3(0, 0, CastDepth), hit, DefaultLayerMask)) continue;
        // Something else hit first blocks the mark, since only the fruit's own collider counts.
        if (!target || hit.collider != target) continue;
        const int u = static_cast<int>(hit.textureCoord2.x * static_cast<float>(_width));
        const int v = static_cast<int>(hit.textureCoord2.y * static_cast<float>(_height));
        for (int i = u - _burnSize; i < u + _burnSize; ++i)
            for (int j = v - _burnSize; j < v + _burnSize; ++j) {
                // Row and column 0 stay clean.
                if (i < 1 || i >= _width || j < 1 || j >= _height) continue;
                const float d = std::hypot(static_cast<float>(i - u), static_cast<float>(j - v));
                // With `_burnSize` 2 the radius is 1.8, so nine cells are painted: alpha is 1.3 at
                // the centre, about 0.74 one cell away and 0.51 diagonally. The centre therefore
                // fades last. Marks overwrite rather than add up.
                if (d < radius)
                    colorTo[Index(i, j)] = {_targetColor.r, _targetColor.g, _targetColor.b, 1 - d / radius + 0.3f};
            }
    }
}
