/*
 * Asks the text on the same object which link lies under the tap and passes its address to the
 * platform, logging the attempt and a failed opening.
 */
#include "game/ui/widgets/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LinkOpener::OnPointerClick(const engine::PointerData& data) {
  const engine::Text* text = GetGameObject().GetComponent<engine::Text>();
  if (!text) return;
  const std::string link = text->LinkAt(data.position);
  if (link.empty()) return;
  engine::Log::Info("Opening " + link);
  if (!engine::Application::OpenUrl(link)) engine::Log::Error("Could not open " + link);
}

}  // namespace game
