#pragma once

/// The hell scene: its master, buildings, windows and level-up windows.
void RegisterHellTypes();
