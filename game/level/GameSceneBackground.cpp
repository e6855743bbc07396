/*
 * Applies a level's backdrop: a clear colour on the camera, and a sprite, material or texture on
 * the renderers the scene refers to. The authoring step fills in an absent camera reference and
 * then calls the virtual Setup, so a pattern or box applies its own graphic through ChangeGraphic
 * after the base has set the colour. Camera and renderer references may be empty, and the step
 * that needs one is then skipped.
 */
#include "game/level/GameSceneBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace {
// Compared with a squared distance, so no root is needed: one channel off by 0.001 gives 1e-6, far
// above this, and counts as another colour.
constexpr float SameColour = 1e-10f;

float SquaredDistance(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void GameSceneBackground::Setup() {
    CameraSystem* system = _camera.Get();
    engine::Camera* camera = system ? system->Camera() : nullptr;
    if (camera && SquaredDistance(camera->BackgroundColor(), _color) >= SameColour) camera->SetBackgroundColor(_color);
}

void GameSceneBackground::ValidateInEditor() {
    if (!_camera.Get()) _camera = engine::FindObjectOfType<CameraSystem>();
    Setup();
}

void GameSceneBackground::SetBackgroundTexture(std::shared_ptr<engine::Texture2D> texture) {
    engine::MeshRenderer* mesh = _mesh.Get();
    if (!mesh) return;
    if (engine::Material* material = mesh->GetMaterial()) material->mainTexture = std::move(texture);
}

void GameSceneBackgroundPattern::Setup() {
    GameSceneBackground::Setup();
    ChangeGraphic(_sprite);
}

void GameSceneBackgroundPattern::ChangeGraphic(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* render = _render.Get()) render->SetSprite(std::move(sprite));
}

void GameSceneBackgroundPattern::SetBackgroundColor(const engine::Color& color) {
    if (engine::SpriteRenderer* render = _render.Get()) render->color = color;
}

void GameSceneBackgroundPattern::Hide(bool) {
    if (engine::SpriteRenderer* render = _render.Get()) render->SetEnabled(false);
}

void GameSceneBackgroundBox::Setup() {
    GameSceneBackground::Setup();
    // Unlike the pattern's sprite, the box's material is applied only when a camera is set.
    if (_camera.Get()) ChangeGraphic(_material);
}

void GameSceneBackgroundBox::ValidateInEditor() {
    GameSceneBackground::ValidateInEditor();
    GetTransform().SetLocalScale({170, 300, 300});
    // Overwritten on each pass, so an offset edited in the scene does not last.
    _offset = {-0.23f, -11, 2};
    if (!_render.Get()) _render = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(_enableCollider);
    GetTransform().SetPosition(_offset);
    if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->SetLocalPosition({0, 0, 0});
}

void GameSceneBackgroundBox::ChangeGraphic(std::shared_ptr<engine::Material> material) {
    engine::MeshRenderer* render = _render.Get();
    // A null material leaves the renderer's present one in place.
    if (render && material) render->SetSharedMaterial(std::move(material));
}

void GameSceneBackgroundBox::SetBackgroundColor(const engine::Color& color) {
    // Changes the material object itself, so whatever else draws with it takes the colour too.
    if (_material) _material->color = color;
}

void GameSceneBackgroundBox::Hide(bool visible) {
    // The argument is the enabled state: true shows the box and false hides it.
    if (engine::MeshRenderer* render = _render.Get()) render->SetEnabled(visible);
}

void GameSceneBackgroundBox::SetCameraColor(const engine::Color& color) {
    CameraSystem* system = _camera.Get();
    // Leaves _color as it is, so a later Setup puts the level's own colour back.
    if (engine::Camera* camera = system ? system->Camera() : nullptr) camera->SetBackgroundColor(color);
}
