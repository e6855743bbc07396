#pragma once

/// The in-level hints: the tools selector's pointer and the chains of timed hints.
void RegisterTutorialHintTypes();
