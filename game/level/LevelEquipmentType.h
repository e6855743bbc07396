#pragma once

/// The tool the player picks before a mite hunt.
enum class LevelEquipmentType : int { Hand = 0, Gofra = 1, Crossbow = 2, FlameThrower = 3 };
