#pragma once

/// The kind of ad the ad service reports.
enum class AdType : int { Interstitial = 0, Reward = 1 };
