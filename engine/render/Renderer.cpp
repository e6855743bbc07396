/*
 * Keeps a renderer's material slots and its place in the render system's list. A slot holds a
 * shared material until GetMaterialAt swaps in a private copy, and _owned remembers which slots
 * have been swapped.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() {
    // Covers a renderer destroyed while still listed, and one that outlives the world.
    if (_systemIndex >= 0 && World::Exists())
        if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Remove(*this);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // Newly set materials count as shared, so the next GetMaterialAt copies them again.
    _owned.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.assign(1, false);
    } else {
        _materials[0] = std::move(material);
        _owned.resize(_materials.size());
        _owned[0] = false;
    }
}

Material* Renderer::GetMaterialAt(size_t index) {
    // Fields fills _materials directly, so _owned may have a different length here.
    _owned.resize(_materials.size(), false);
    if (index >= _materials.size()) {
        // Asking for index 2 with one material grows the list to 3: slot 1 stays null and slot 2
        // gets a new default material.
        _materials.resize(index + 1);
        _owned.resize(index + 1, false);
    }
    if (!_owned[index]) {
        _materials[index] =
            _materials[index] ? std::make_shared<Material>(*_materials[index]) : std::make_shared<Material>();
        _owned[index] = true;
    }
    return _materials[index].get();
}

const Material* Renderer::MaterialFor(size_t index) const {
    if (_materials.empty()) return nullptr;
    return _materials[index < _materials.size() ? index : _materials.size() - 1].get();
}

void Renderer::OnEnable() { World::Current().System<RenderSystem>().Add(*this); }

void Renderer::OnDisable() {
    if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
