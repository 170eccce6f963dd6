/*
 * Connects two switches to the volumes in the save data. Awake binds the direction from switch to
 * data, and OnShow the reverse, so the switches match the stored values at each opening.
 */
#include "game/ui/screens/ScreenSetting.h"

#include "game/progression/DataManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {

float Volume(bool on) { return on ? 1.0f : 0.0f; }

void BindToggle(engine::Toggle* toggle, std::function<void(bool)> action) {
  if (!toggle) return;
  // Drops earlier handlers first, so binding again does not run an action twice.
  toggle->OnValueChanged.Clear();
  toggle->OnValueChanged.Subscribe(std::move(action));
}

}  // namespace

void ScreenSetting::Awake() {
  BindButton(_closeButton.Get(), [this] { Close(); });
  BindToggle(_soundToggle.Get(), [](bool on) { DataManager::Instance().SetSoundValue(Volume(on), true); });
  BindToggle(_musicToggle.Get(), [](bool on) { DataManager::Instance().SetMusicValue(Volume(on), true); });
}

// Sets the switches without notifying, as the handlers would otherwise write and save the volume
// just read. Any volume above 0 shows as on, so 0.3 does too.
void ScreenSetting::OnShow() {
  const DataManager& data = DataManager::Instance();
  if (engine::Toggle* sound = _soundToggle.Get()) sound->SetIsOnWithoutNotify(data.SoundValue() > 0);
  if (engine::Toggle* music = _musicToggle.Get()) music->SetIsOnWithoutNotify(data.MusicValue() > 0);
}

void ScreenSetting::Close() {
  PlayUiSound(_buttonClickAudioClip);
  GUIController::Instance().HideScreen(this);
}

}  // namespace game
