#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/worm/Worm.h"
#include "game/profile/WormColorType.h"

namespace Data {
class Wanted;
}

/// A wanted poster of the judgement scene: a portrait of the wanted worm, drawn by its own
/// orthographic camera into a render texture that the judgement window shows, disguised as the
/// poster's data says, and the bounty paid for the right verdict.
class Wanted : public engine::Behaviour {
public:
    /// A colour overlay of the portrait, switched on for a worm of its colour.
    struct ColorObject {
        engine::Ref<engine::GameObject> Obj;
        WormColorType Color = WormColorType::Purple;

        template <class V>
        void Fields(V& v) {
            v("Obj", Obj);
            v("Color", Color);
        }
    };

    std::shared_ptr<const Data::Wanted> WantedData;
    std::shared_ptr<Core::Profile::Worm> WormData;
    /// The gem bounty, drawn once per worm.
    int GemGet = 0;

    /// The render texture's name, as a raw image names it.
    const std::string& Texture() const { return _texture; }

    /// Dresses the poster for the worm; without data it is looked up by the worm's wanted id,
    /// and an unknown id leaves the poster free.
    void SetWorm(std::shared_ptr<Core::Profile::Worm> worm, std::shared_ptr<const Data::Wanted> data);
    void PlayAnim();
    /// The bounty's gold particles.
    void Succession();

    engine::Transform* WormContainer() const { return _wormContainer.Get(); }
    engine::Camera* PortraitCamera() const { return _camera.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_texture", _texture);
        v("_wormContainer", _wormContainer);
        v("_camera", _camera);
        v("_worm", _worm);
        v("_scaleRange", _scaleRange);
        v("_scalePlaces", _scalePlaces);
        v("_decals", _decals);
        v("_blurs", _blurs);
        v("_silhouetteIgnore", _silhouetteIgnore);
        v("_colors", _colors);
        v("_goldParticle", _goldParticle);
    }

protected:
    void OnEnable() override { PlayAnim(); }

private:
    void Disguise();
    void Silhouette();

    std::string _texture;
    engine::Ref<engine::Transform> _wormContainer;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<Characters::Worm::Worm> _worm;
    float _scaleRange = 1;
    std::vector<engine::Vector3> _scalePlaces;
    std::vector<engine::Ref<engine::GameObject>> _decals;
    std::vector<engine::Ref<engine::GameObject>> _blurs;
    std::vector<engine::Ref<engine::SpriteRenderer>> _silhouetteIgnore;
    std::vector<ColorObject> _colors;
    engine::Ref<engine::GameObject> _goldParticle;
};
