#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Pelgrin");
    return 0;
}
