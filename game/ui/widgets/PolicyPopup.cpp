/*
 * Decides at scene start between leaving at once and asking for consent. Awake leaves if the
 * stored answer is 1; otherwise Start fills the view and waits for its callback, which stores the
 * answer and leaves. The _leaving flag ties these paths together, so the next scene is requested
 * once.
 */
#include "game/ui/widgets/PolicyPopup.h"

#include <cctype>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/ui/widgets/PolicyView.h"

namespace game {

namespace {

// A path as the path part of a file address: unreserved characters and "/" stay, the rest is
// percent-encoded, so spaces or "#" in a folder name cannot change the address.
std::string EncodePath(const std::string& path) {
  std::string encoded;
  // Unsigned because std::isalnum is undefined for negative values; each byte of a multi-byte
  // character is escaped by itself.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded.push_back(static_cast<char>(c));
    } else {
      // Room for "%", two hex digits and the closing zero: a space becomes "%20".
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

}  // namespace

bool PolicyPopup::IsAccepted() { return engine::Prefs::GetInt(PrefsKeys::PrivacyPolicyAccepted) == 1; }

std::string PolicyPopup::PolicyUrl() const {
  std::error_code error;
  // The overload with an error code reports a file-system failure without throwing.
  const auto document = std::filesystem::weakly_canonical(engine::Resources::Root() / _config.document, error);
  return "file://" + EncodePath(document.generic_string());
}

void PolicyPopup::Awake() {
  if (IsAccepted()) LoadNextScene();
}

void PolicyPopup::Start() {
  // Awake may already have requested the next scene, and the window must not open over that.
  if (_leaving) return;
  PolicyView* view = _view.Get();
  if (!view) {
    engine::Log::Error("PolicyPopup: no policy window in the scene; moving on");
    return LoadNextScene();
  }
  view->Init(_config.orientation, _config.PickStyle(), PolicyUrl(), DLocalizationManager::Instance());
  view->OnUserAcceptsPolicy = [this] { Accept(); };
}

void PolicyPopup::Accept() {
  if (_leaving) return;
  engine::Prefs::SetInt(PrefsKeys::PrivacyPolicyAccepted, 1);
  // Written out before the scene change, so the answer does not depend on a later save.
  engine::Prefs::Save();
  LoadNextScene();
}

void PolicyPopup::LoadNextScene() {
  _leaving = true;
  engine::Engine::Current().Scenes().LoadScene(_nextScene);
}

}  // namespace game
