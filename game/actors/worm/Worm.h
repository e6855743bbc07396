#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/worm/WormFace.h"
#include "game/actors/worm/WormSkin.h"

namespace Core::Profile {
class Worm;
}

namespace Characters::Worm {

/// Every worm the player sees: a body of sprite parts, a face and an optional skin loaded by
/// its id from the worm-skin templates.
class Worm : public engine::Behaviour {
public:
    WormFace* Face() const { return _face.Get(); }
    WormFace* WormFaceFace() const { return _face.Get(); }
    std::vector<WormPart>& Parts() { return _parts; }
    const std::string& SkinId() const { return _skinId; }
    WormSkin* Skin() const { return _skin.Get(); }
    engine::Transform* SkinContainer() const { return _skinContainer.Get(); }

    /// Shows that profile worm and its skin; no worm leaves the current skin.
    void SetData(std::shared_ptr<Core::Profile::Worm> worm);
    /// An empty id is ignored.
    void SetSkin(std::string id);
    void EnableSkin(bool enable);
    void UpdateSkin();

    template <class V>
    void Fields(V& v) {
        v("_initializeSkin", _initializeSkin);
        v("_skinContainer", _skinContainer);
        v("_face", _face);
        v("_parts", _parts);
    }

protected:
    void Awake() override;
    void Start() override { UpdateSkin(); }

private:
    std::string _initializeSkin;
    engine::Ref<engine::Transform> _skinContainer;
    engine::Ref<WormFace> _face;
    std::vector<WormPart> _parts;
    std::string _skinId;
    std::shared_ptr<Core::Profile::Worm> _worm;
    engine::Ref<WormSkin> _skin;
};

}  // namespace Characters::Worm
