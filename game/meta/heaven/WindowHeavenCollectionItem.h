#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"
#include "game/profile/data/ButterflyType.h"

class HeavenButterfly;
namespace Core::Profile {
class Butterfly;
}

/// A card of one butterfly of the collection: its name, rarity and, when owned, its level and
/// progress with the butterfly itself, frozen on the card.
class WindowHeavenCollectionItem : public engine::Behaviour {
public:
    /// How one rarity dresses the card.
    struct RareSettings {
        ButterflyType Type = ButterflyType::Cute;
        engine::Color TitleColor = engine::Color::White();
        engine::Color RarityColor = engine::Color::White();
        std::string BorderSprite;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("TitleColor", TitleColor);
            v("RarityColor", RarityColor);
            v("BorderSprite", BorderSprite);
        }
    };

    /// `owned` is none for a butterfly the player does not have.
    void Init(std::shared_ptr<Core::Profile::Butterfly> owned, std::shared_ptr<HeavenButterfly> butterfly);
    /// Opens the enlarged card when zoom is on.
    void OnClick();
    /// The level-up reveal, once: the card turns to the flat picture with the new level.
    void Seen();
    /// The butterfly flies off the card and is gone 5 seconds later.
    void Release();
    void SetEnableZoom(bool enable) { _enableZoom = enable; }
    engine::Transform* Root() const { return _root.Get(); }
    const std::shared_ptr<Core::Profile::Butterfly>& Owned() const { return _butterfly; }
    HeavenButterflySpriteRender* Butterfly3D() const { return _but.Get(); }
    engine::Transform* ButterflyContainer() const { return _butterflyContainer.Get(); }
    bool IsBusy() const { return _busy; }

    template <class V>
    void Fields(V& v) {
        v("_settings", _settings);
        v("_source", _source);
        v("_root", _root);
        v("_nameTitle", _nameTitle);
        v("_background", _background);
        v("_funnyPic", _funnyPic);
        v("_rareTitle", _rareTitle);
        v("_levelTitle", _levelTitle);
        v("_levelFill", _levelFill);
        v("_levelContainer", _levelContainer);
        v("_levelArrow", _levelArrow);
        v("_butterflyContainer", _butterflyContainer);
        v("_backgroundUnknown", _backgroundUnknown);
        v("_unknownPicture", _unknownPicture);
        v("_shine", _shine);
    }

private:
    friend class WindowHeavenCollection;

    std::vector<RareSettings> _settings;
    engine::Ref<engine::Image> _source;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Text> _nameTitle;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _funnyPic;
    engine::Ref<engine::Text> _rareTitle;
    engine::Ref<engine::Text> _levelTitle;
    engine::Ref<engine::Image> _levelFill;
    engine::Ref<engine::GameObject> _levelContainer;
    engine::Ref<engine::GameObject> _levelArrow;
    engine::Ref<engine::Transform> _butterflyContainer;
    std::string _backgroundUnknown;
    engine::Ref<engine::Image> _unknownPicture;
    engine::Ref<engine::GameObject> _shine;

    std::shared_ptr<Core::Profile::Butterfly> _butterfly;
    std::shared_ptr<HeavenButterfly> _hevButt;
    bool _busy = false;
    bool _enableZoom = false;
    engine::Ref<HeavenButterflySpriteRender> _but;
};
