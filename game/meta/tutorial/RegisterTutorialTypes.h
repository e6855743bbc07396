#pragma once

/// The meta scenes' tutorial assistants.
void RegisterTutorialTypes();
