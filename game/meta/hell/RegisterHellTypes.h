#pragma once

/// The hell level-up windows.
void RegisterHellTypes();
