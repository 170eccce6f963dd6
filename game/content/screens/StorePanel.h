#pragma once
// The local store's confirmation panel, registered as the template the store instantiates over
// whatever scene is up.

namespace game {

void RegisterStorePanel();

}  // namespace game
