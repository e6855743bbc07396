/*
 * Places points at equal angles on the unit circle: 4 segments give 0, 90, 180, 270 and 360
 * degrees.
 */
#include "game/actors/worm/RopeSection.h"

#include <cmath>
#include <numbers>

void RopeSection::CirclePreset(int segments) {
    vertices.clear();
    if (segments < 0) return;
    for (int i = 0; i <= segments; ++i) {
        // Zero segments would divide by zero, so they yield the single point (1, 0).
        const double angle = segments == 0 ? 0 : 2 * std::numbers::pi * i / segments;
        vertices.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
}
