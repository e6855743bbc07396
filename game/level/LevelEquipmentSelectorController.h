#pragma once

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/level/LevelController.h"
#include "game/level/LevelEquipmentType.h"

/// The tools of a mite hunt level: every tool hidden until the player picks one in the tools
/// panel, then the chosen one shown, its mite settings given to the mite controller and the
/// choice announced.
class LevelEquipmentSelectorController : public LevelController {
public:
    struct Equipment {
        LevelEquipmentType Type = LevelEquipmentType::Hand;
        engine::Ref<engine::GameObject> Obj;
        /// The button stays locked while the last completed stage is below it.
        int StageRequired = -1;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("Obj", Obj);
            v("StageRequired", StageRequired);
        }
    };

    /// The mite settings a tool brings.
    struct SelectorProps {
        LevelEquipmentType Type() const { return _type; }
        int ExtraMites() const { return _extraMites; }
        float ExtraMitesSpawnTime() const { return _extraMitesSpawnTime; }
        int ExtraMiteGold() const { return _extraMiteGold; }
        int MiteSameMoment() const { return _miteSameMoment; }

        LevelEquipmentType _type = LevelEquipmentType::Hand;
        int _extraMites = 1;
        float _extraMitesSpawnTime = 1;
        int _extraMiteGold = 0;
        int _miteSameMoment = 1;

        template <class V>
        void Fields(V& v) {
            v("_type", _type);
            v("_extraMites", _extraMites);
            v("_extraMitesSpawnTime", _extraMitesSpawnTime);
            v("_extraMiteGold", _extraMiteGold);
            v("_miteSameMoment", _miteSameMoment);
        }
    };

    void Select(LevelEquipmentType type);
    /// The panel's list, in the order it shows them; the panel may drop empty entries from it.
    std::vector<Equipment>& Equipments() { return _equipments; }
    const std::vector<SelectorProps>& Props() const { return _props; }

    /// After every choice.
    engine::CallbackList<> OnSelectEquipment;

    template <class V>
    void Fields(V& v) {
        v("_props", _props);
        v("_equipments", _equipments);
    }

protected:
    void OnAwake() override { HideAll(); }
    void OnStartLevel(const LevelStartEvent& e) override;
    void OnLevelEnd(const LevelEndEvent&) override { HideAll(); }

private:
    void HideAll();

    std::vector<SelectorProps> _props;
    std::vector<Equipment> _equipments;
    engine::Ref<GameSceneUi> _ui;
};
