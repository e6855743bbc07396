#pragma once

/// The judgement scene's component and window types.
void RegisterJudgementTypes();
