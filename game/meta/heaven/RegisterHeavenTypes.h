#pragma once

/// The heaven scene: its master, buildings, butterflies and windows.
void RegisterHeavenTypes();
