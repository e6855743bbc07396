#pragma once

/// A rack's direction of travel.
enum class AxisType : int { X = 0, Y = 1, Z = 2, XY = 3 };
