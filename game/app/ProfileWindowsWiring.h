#pragma once

/// Hands the profile's reward requests to the reward window; the level-up and circle windows
/// of the meta scenes are still only logged.
void InstallProfileWindows();
