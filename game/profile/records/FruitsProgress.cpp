/*
 * Copies the live fruit progress into its saved form, replacing each static record with its id.
 */
#include "game/profile/records/FruitsProgress.h"

#include "game/profile/FruitsProgress.h"

namespace Dto::Profile {

FruitsProgress FruitsProgress::Convert(const Core::Profile::FruitsProgress& progress) {
    FruitsProgress saved;
    // Creates the list before the loop, so it exists even with no fruits.
    saved.Fruits.emplace();
    // An empty skin name is saved as null.
    for (const auto& fruit : progress.Fruits)
        saved.Fruits->push_back(
            {fruit->Static->Id(), fruit->Skins, fruit->Skin.empty() ? std::nullopt : std::optional(fruit->Skin)});
    return saved;
}

}  // namespace Dto::Profile
