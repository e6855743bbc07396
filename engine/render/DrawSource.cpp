/*
 * Keeps the list of live sources, which constructors append to and destructors erase from; being a
 * function-local static, it exists before the first source registers.
 */
#include "engine/render/DrawSource.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
    return sources;
}

}  // namespace

DrawSource::DrawSource() { Sources().push_back(this); }

DrawSource::~DrawSource() { std::erase(Sources(), this); }

const std::vector<DrawSource*>& DrawSource::All() { return Sources(); }

}  // namespace engine
