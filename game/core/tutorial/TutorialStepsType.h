#pragma once

#include <string>

/// The tutorial's steps; stored as their numbers, 0 to 3 without gaps.
enum class TutorialStepsType : int { Hell = 0, Judgement = 1, Heaven = 2, Wanted = 3 };

/// The member's name; the number as text for a value without a member.
std::string ToString(TutorialStepsType type);
