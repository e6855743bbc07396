#pragma once

// Where a thing lies on the screen, in pixels: for layout checks at several screen sizes.

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/ui/RectTransform.h"

namespace engine {

struct ScreenRect {
    float MinX = 1e9f, MinY = 1e9f, MaxX = -1e9f, MaxY = -1e9f;

    /// The rectangle of a UI element (of a screen-space canvas, whose world units are pixels).
    static ScreenRect Of(const RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        ScreenRect on;
        for (const Vector3& corner : corners) on.Take(corner.x, corner.y);
        return on;
    }
    void Take(float x, float y) {
        MinX = std::min(MinX, x), MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x), MaxY = std::max(MaxY, y);
    }
    float Width() const { return MaxX - MinX; }
    float Height() const { return MaxY - MinY; }
    /// The middle `part` of the rectangle, about its centre.
    ScreenRect Middle(float part) const {
        const float cx = (MinX + MaxX) / 2, cy = (MinY + MaxY) / 2;
        const float hx = (MaxX - MinX) * part / 2, hy = (MaxY - MinY) * part / 2;
        return {cx - hx, cy - hy, cx + hx, cy + hy};
    }
    bool Overlaps(const ScreenRect& other) const {
        return MinX < other.MaxX && other.MinX < MaxX && MinY < other.MaxY && other.MinY < MaxY;
    }
    /// Whether `other` lies inside, `slack` pixels of rounding allowed.
    bool Contains(const ScreenRect& other, float slack = 1.0f) const {
        return other.MinX >= MinX - slack && other.MinY >= MinY - slack && other.MaxX <= MaxX + slack &&
               other.MaxY <= MaxY + slack;
    }
    std::string Text() const {
        std::ostringstream out;
        out << "(" << MinX << ", " << MinY << ")-(" << MaxX << ", " << MaxY << ")";
        return out.str();
    }
};

/// A screen size players have, named "540x960" in test names.
struct ScreenSize {
    int Width, Height;

    ScreenRect Whole() const { return {0, 0, static_cast<float>(Width), static_cast<float>(Height)}; }
    static std::string Name(const ::testing::TestParamInfo<ScreenSize>& size) {
        return std::to_string(size.param.Width) + "x" + std::to_string(size.param.Height);
    }
};

}  // namespace engine
