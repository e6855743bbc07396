#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/DragData.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Gear.h"
#include "game/mechanisms/GearType.h"

/// The designer's front for one placed gear: its flags, direction, damping and signals. Keeps
/// the registry of gears and their one shared sound, which outlive scenes.
class GearManager : public engine::Behaviour {
public:
    static constexpr const char* GearLoop = "pg_gear_loop";

    void Awake() override;

    /// Starts or replays the shared loop when some registered gear spins.
    static void PlaySound();
    /// Stops the shared loop unless some registered gear still spins; drops it once no gear
    /// is left.
    static void StopSound();
    static void AddGear(Gear* gear);
    static void RemoveGear(Gear* gear);
    static const AudioManager::Track& Track() { return TrackGlobal(); }
    static size_t GearCount();

    template <class V>
    void Fields(V& v) {
        v("_executable", _executable);
        v("_executableRotateDirection", _executableRotateDirection);
        v("_gears", _gears);
        v("_dragData", _dragData);
        v("_currentGear", _currentGear);
        v("_clockwiseRotation", _clockwiseRotation);
        v("_hasBolt", _hasBolt);
        v("_hasSpool", _hasSpool);
        v("_gearType", _gearType);
    }

private:
    static AudioManager::Track& TrackGlobal();
    static std::vector<engine::Ref<Gear>>& GearsGlobal();
    /// Drops destroyed gears; true when a live one spins.
    static bool AnySpinning();

    engine::Ref<ExecutableBool> _executable;
    engine::Ref<ExecutableBool> _executableRotateDirection;
    std::vector<engine::Ref<Gear>> _gears;
    DragData _dragData;
    engine::Ref<Gear> _currentGear;
    bool _clockwiseRotation = false;
    bool _hasBolt = false;
    bool _hasSpool = false;
    GearType _gearType = GearType::None;
};
