/*
 * Searches the scene for the toast panel and caches it; the search repeats on each call while the
 * reference is empty.
 */
#include "game/ui/widgets/ToastMessage.h"

#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "game/ui/widgets/CustomToast.h"

namespace game {

CustomToast* ToastMessage::Current() {
  static engine::Ref<CustomToast> cached;
  if (!cached) cached = engine::FindObjectOfType<CustomToast>();
  return cached.Get();
}

void ToastMessage::ShowCustom(const std::string& message) {
  if (CustomToast* toast = Current()) toast->Show(message);
}

}  // namespace game
