#pragma once

namespace Core::Profile {
class Player;
}

/// A debug run's way into the judgement scene: when the stage the scene would judge holds no
/// worms, it gets a line-up of every colour with one righteous and one unrighteous wanted worm
/// for the first two posters of the wanted data. A profile with no stage to judge judges its
/// first stage. Worms already waiting are left as they are.
void GiveWormsToJudge(Core::Profile::Player& player);
