/*
 * Paints a grid of colours where the mouse ray meets the fruit. Start runs SetUp, which makes the
 * grid and texture and then starts Fade. Update writes burns into colorTo only; the next fade step
 * moves those cells towards colorOriginal and copies them to the texture.
 */
#include "game/devtools/TestBurner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector4.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

constexpr engine::Color Resting{1, 1, 1, 0};
constexpr engine::Color Burnt{0, 0, 0, 1};
constexpr float RayLength = 99;
constexpr int DefaultLayerMask = 1;

engine::Vector4 ToVector(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
engine::Color ToColor(const engine::Vector4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

void TestBurner::Start() { StartRoutine(SetUp()); }

engine::Routine TestBurner::SetUp() {
    co_await engine::NextFrame();
    GameSceneMiteFruit* fruit = _fruit.Get();
    if (fruit) _render.Reset(fruit->GetGameObject().GetComponentInChildren<engine::MeshRenderer>());
    _width = static_cast<int>(_textureSize.x);
    _height = static_cast<int>(_textureSize.y);
    // Leaves _texture null, which keeps Update and FadePrgress idle, and Fade is not started.
    if (_width <= 0 || _height <= 0) co_return;
    _texture = std::make_shared<engine::Texture2D>(_width, _height, engine::Color32(Resting));
    if (_material) _material->mainTexture = _texture;
    colorOriginal.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Resting);
    colorTo = colorOriginal;
    _texture->Apply();
    if (engine::MeshRenderer* render = _render.Get(); render && _material) {
        std::vector<std::shared_ptr<engine::Material>> materials = render->SharedMaterials();
        materials.push_back(_material);
        render->SetSharedMaterials(std::move(materials));
    }
    if (fruit) fruit->EnableCollider();
    StartRoutine(Fade());
}

engine::Routine TestBurner::Fade() {
    for (;;) {
        co_await engine::WaitForSeconds(FadeStep);
        FadePrgress();
    }
}

void TestBurner::FadePrgress() {
    if (!_texture) return;
    bool changed = false;
    const float step = engine::Time::DeltaTime();
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) {
            const size_t cell = Cell(x, y);
            // Alpha is enough to tell a resting cell: on the straight way from Burnt to Resting,
            // it arrives together with the other channels.
            if (colorTo[cell].a == colorOriginal[cell].a) continue;
            // As four-component vectors the two colours lie 2 apart, so with frames of 0.02
            // seconds a mark needs 100 steps to fade.
            colorTo[cell] =
                ToColor(engine::Vector4::MoveTowards(ToVector(colorTo[cell]), ToVector(colorOriginal[cell]), step));
            _texture->SetPixel(x, y, engine::Color32(colorTo[cell]));
            changed = true;
        }
    if (changed) _texture->Apply();
}

void TestBurner::Burn(int cu, int cv) {
    // The upper bounds are exclusive: with _burnSize 2 and cu 10, x runs from 8 to 11.
    for (int x = cu - _burnSize; x < cu + _burnSize; ++x)
        for (int y = cv - _burnSize; y < cv + _burnSize; ++y)
            if (x >= 1 && x < _width && y >= 1 && y < _height) colorTo[Cell(x, y)] = Burnt;
}

void TestBurner::Update() {
    if (!_texture || !engine::Input::GetMouseButton(0)) return;
    GameSceneMiteFruit* fruit = _fruit.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!fruit || !camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, RayLength,
                                  DefaultLayerMask))
        return;
    // The ray reports its nearest hit, so another collider in front shields the fruit.
    if (!hit.collider || hit.collider != fruit->Collider()) return;
    // With 64 cells, 0.5 gives cell 32, and 1.0 gives 64, one past the grid, where Burn paints
    // only the part of the square inside.
    Burn(CellOf(hit.textureCoord2.x, _width), CellOf(hit.textureCoord2.y, _height));
}
