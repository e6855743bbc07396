#pragma once

/// What a mechanism may do: be dragged, turn by itself, both or neither.
enum class GearType : int { None = 0, Draggable = 1, Rotatable = 2 };

constexpr GearType operator|(GearType a, GearType b) {
    return static_cast<GearType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GearType operator&(GearType a, GearType b) {
    return static_cast<GearType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr GearType operator~(GearType a) { return static_cast<GearType>(~static_cast<int>(a) & 3); }
constexpr bool HasFlag(GearType set, GearType flag) { return (set & flag) == flag; }
