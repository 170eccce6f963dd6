#pragma once
// Shows on the screens what the layers below announce: the player's hint and chants on the HUD,
// the upgrade buttons and the quest list once a level has set them up; and tells the ads'
// banner zone which canvas the screens use. Subscribed once for the run, when the first screen
// manager wakes; each notice reaches the screen manager of the moment.

namespace game {

void SubscribeScreenNotices();

}  // namespace game
