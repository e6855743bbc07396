#pragma once

/// How a wanted worm's portrait is drawn on its poster.
enum class WanterPortraitType : int { Normal = 0, UpsideDown = 1, Part = 2, Blur = 3, Decal = 4, Silhouette = 5 };
