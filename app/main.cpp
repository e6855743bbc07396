/*
 * Parses the command line, answers help and version requests at once, and otherwise registers the
 * engine's and the game's types before RunGame, whose result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/RegisterEngineTypes.h"
#include "game/app/GameApp.h"
#include "game/app/RegisterGameTypes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "pelgrin: " << error << "\n" << engine::AppOptions::Usage();
        return 2;
    }
    if (options->Help) {
        std::cout << engine::AppOptions::Usage();
        return 0;
    }
    if (options->Version) {
        std::cout << "pelgrin " << PELGRIN_VERSION << "\n";
        return 0;
    }
    // Comes after help and version, so those two still answer when the options would fail this
    // check.
    if (!options->Check(error)) {
        std::cerr << "pelgrin: " << error << "\n";
        return 2;
    }
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    return RunGame(*options);
}
