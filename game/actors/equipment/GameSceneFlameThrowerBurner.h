#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

class GameSceneMiteFruit;

/// Scorch marks on the fruit: a small grid painted where the burning mites sit, drawn as an
/// extra layer over the fruit and fading back to nothing.
class GameSceneFlameThrowerBurner : public engine::Behaviour {
public:
    void SetTarget(GameSceneMiteFruit* fruit);
    /// Renews a mark under each point (seen along +z); the texture takes it at the next fade.
    void SetBurnZone(const std::vector<engine::Vector3>& points);
    /// One fade step of every cell toward its rest colour.
    void FadePrgress();

    const engine::Material* BurnMaterialMites() const { return _materialMites.get(); }
    GameSceneMiteFruit* Fruit() const { return _fruit.Get(); }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }
    /// The colour a cell is fading from, row-major from the bottom row.
    const engine::Color& CellColor(int x, int y) const { return colorTo[Index(x, y)]; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    template <class V>
    void Fields(V& v) {
        v("_fadeSpeed", _fadeSpeed);
        v("_burnSize", _burnSize);
        v("_materialFruits", _materialFruits);
        v("_materialMites", _materialMites);
        v("_textureSize", _textureSize);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Prepare();
    engine::Routine Fade();
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    float _fadeSpeed = 0.2f;
    int _burnSize = 2;
    std::shared_ptr<engine::Material> _materialFruits;
    std::shared_ptr<engine::Material> _materialMites;
    engine::Vector3 _textureSize{64, 64, 0};
    engine::Ref<engine::MeshRenderer> _render;
    std::shared_ptr<engine::Texture2D> _texture;
    engine::Ref<GameSceneMiteFruit> _fruit;
    std::vector<engine::Color> colorOriginal;
    std::vector<engine::Color> colorTo;
    engine::Color _targetColor;
    int _width = 0;
    int _height = 0;
};
