#pragma once

/// The verdict given to a worm; Trick when a wanted worm was sent to the wrong side.
enum class JudgeType : int { Trick = 0, Heaven = 1, Hell = 2 };
