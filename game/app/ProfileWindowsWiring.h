#pragma once

/// Hands the profile's window requests to the reward window, the chest window and the reward
/// chest's toast; the level-up and circle windows of the meta scenes are only logged.
void InstallProfileWindows();
