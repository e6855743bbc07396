#pragma once

/// The colour of a worm; worms, judgement and heaven pick their looks by it.
enum class WormColorType : int { Purple = 0, Green = 1, Yellow = 2, Orange = 3 };
