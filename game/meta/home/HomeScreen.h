#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/meta/home/HomeFruit.h"
#include "game/profile/data/FruitsType.h"

/// The home screen's fruit: the fruit of the current level's kind (an apple without one), each
/// of its worms in a random look. Key B swaps in a random kind.
class HomeScreen : public engine::Behaviour {
public:
    struct Fruit {
        engine::TemplateRef _fruitPrefab;
        std::shared_ptr<engine::Sprite> _fruitBack;
        FruitsType _type = FruitsType::Apple;

        const engine::TemplateRef& FruitPrefab() const { return _fruitPrefab; }
        const std::shared_ptr<engine::Sprite>& FruitBack() const { return _fruitBack; }
        FruitsType FruitType() const { return _type; }

        template <class V>
        void Fields(V& v) {
            v("_fruitPrefab", _fruitPrefab);
            v("_fruitBack", _fruitBack);
            v("_type", _type);
        }
    };

    /// The fruit made when the scene started.
    engine::Ref<HomeFruit> FruitL;

    /// The kind of the current level's fruit; Apple without a level or its data.
    static FruitsType CurrentFruitType();
    /// Replaces the shown fruit with one of that kind (else an apple); null when there is
    /// neither.
    HomeFruit* ShowFruit(FruitsType type);

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_fruits", _fruits);
        v("_worms", _worms);
        v("_container", _container);
    }

    void Start() override;
    void Update() override;

private:
    const Fruit* Find(FruitsType type) const;

    engine::Ref<engine::Camera> _camera;
    std::vector<Fruit> _fruits;
    std::vector<std::shared_ptr<engine::Sprite>> _worms;
    engine::Ref<engine::Transform> _container;
};
