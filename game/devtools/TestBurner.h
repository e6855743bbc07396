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
#include "game/actors/GameSceneMiteFruit.h"

/// A development trial: burn marks painted on a fruit while the mouse button is held, into a
/// small texture laid over the fruit as an extra material, read at the hit's second texture
/// coordinate. The marks fade back to transparent over a few seconds.
class TestBurner : public engine::Behaviour {
public:
    void Update() override;
    static constexpr float FadeStep = 0.05f;

    /// One fading step over every cell; the texture is uploaded only when a cell changed.
    void FadePrgress();
    /// The fading routine: a step every FadeStep seconds, for the component's life.
    engine::Routine Fade();

    /// The cell (x, y) the second texture coordinate falls in.
    static int CellOf(float coordinate, int cells) { return static_cast<int>(coordinate * static_cast<float>(cells)); }
    /// Paints the square of cells around (cu, cv) black in the current grid; the border row and
    /// column 0 and cells past the grid are left alone.
    void Burn(int cu, int cv);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const engine::Color& ColorTo(int x, int y) const { return colorTo[Cell(x, y)]; }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }
    engine::MeshRenderer* Render() const { return _render.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_fruit", _fruit);
        v("_burnSize", _burnSize);
        v("_material", _material);
        v("_textureSize", _textureSize);
    }

protected:
    void Start() override;

private:
    engine::Routine SetUp();
    size_t Cell(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    engine::Ref<GameSceneMiteFruit> _fruit;
    int _burnSize = 2;
    std::shared_ptr<engine::Material> _material;
    engine::Vector3 _textureSize{64, 64, 0};
    engine::Ref<engine::MeshRenderer> _render;
    std::shared_ptr<engine::Texture2D> _texture;
    int _width = 0;
    int _height = 0;
    std::vector<engine::Color> colorOriginal;
    std::vector<engine::Color> colorTo;
};
