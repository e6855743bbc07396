#pragma once

/// The butterflies and the heaven level-up windows.
void RegisterHeavenTypes();
