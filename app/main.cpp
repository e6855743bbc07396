#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"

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
    return engine::AppHost::Run(*options, [&](engine::World&) {
        if (!options->Scene.empty())
            engine::Scenes::LoadScene(options->Scene);
        else if (engine::Scenes::Count() > 0)
            engine::Scenes::LoadScene(0);
    });
}
