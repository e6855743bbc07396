#pragma once

/// Usual puzzle levels, the bonus mite hunt that ends a stage, daily and New Year levels.
enum class LevelType : int { Usual = 0, Bonus = 1, Daily = 2, Event = 3 };
