/*
 * Puts one fruit on the home screen and dresses its worms. Start takes the kind from the player's
 * current level, while Update picks a random configured kind on a key release; both go through
 * ShowFruit, which finds the entry, empties the container and creates the template inside it.
 */
#include "game/meta/home/HomeScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Level.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/Level.h"

FruitsType HomeScreen::CurrentFruitType() {
    const Core::Profile::Player* player = ProfilerController::Current();
    const auto& level = player ? player->Progress.CurrentL : nullptr;
    return level && level->Static ? level->Static->FruitType() : FruitsType::Apple;
}

const HomeScreen::Fruit* HomeScreen::Find(FruitsType type) const {
    // The first entry wins if a kind is listed twice.
    for (const Fruit& fruit : _fruits)
        if (fruit._type == type) return &fruit;
    return nullptr;
}

HomeFruit* HomeScreen::ShowFruit(FruitsType type) {
    const Fruit* fruit = Find(type);
    // A kind without an entry falls back to the apple, so the error below is logged only when the
    // apple is missing too.
    if (!fruit) fruit = Find(FruitsType::Apple);
    if (!fruit) {
        engine::Log::Error(std::string("cant find proper fruit!") + std::string(FruitsTypeName(type)));
        return nullptr;
    }
    engine::Transform* container = _container.Get();
    // The old fruit is cleared before the template is checked, so an entry without a template
    // leaves the container empty.
    if (container) Utils::ClearChildObjects(*container);
    engine::GameObject* made =
        fruit->_fruitPrefab.IsSet() ? engine::Instantiate(fruit->_fruitPrefab.Path, container) : nullptr;
    HomeFruit* shown = made ? made->GetComponent<HomeFruit>() : nullptr;
    if (!shown) return nullptr;
    // Each worm draws its own skin, so two may match; with no skins to index, they keep the
    // template's look.
    if (!_worms.empty())
        for (const auto& worm : shown->Worm())
            if (HomeWorm* w = worm.Get())
                w->SetWormSkin(_worms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_worms.size())))]);
    return shown;
}

void HomeScreen::Start() { FruitL.Reset(ShowFruit(CurrentFruitType())); }

void HomeScreen::Update() {
    // The empty check also protects the random index below, which needs at least one entry.
    if (_fruits.empty() || !engine::Input::GetKeyUp(engine::KeyCode::B)) return;
    ShowFruit(_fruits[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_fruits.size())))]._type);
}
