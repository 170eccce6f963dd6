#pragma once
// Every key the game keeps in the persistent key-value store (engine::Prefs), in one place so
// that no two owners pick the same name. Each key's meaning lives with its owner.

namespace game::PrefsKeys {

inline constexpr const char* FirstSession = "FirstSession";                           // 1 once the save data was first loaded
inline constexpr const char* Language = "language";                                   // 0 Russian, 1 English
inline constexpr const char* IsFirstMenu = "IS_FIRST_MENU";                           // 1 once the first menu was shown
inline constexpr const char* NextRouletteTime = "NEXT_ROULETTE_TIME";                 // seconds since 1970, local clock
inline constexpr const char* DailyQuestTimerValue = "Daily_Quest_Timer_Value";        // seconds left
inline constexpr const char* DailyQuestTimerDateTime = "Daily_Quest_Timer_DateTime";  // local date and time
inline constexpr const char* PrivacyPolicyAccepted = "PrivacyPolicyAccepted";         // 1 accepted, absent or 0 not

}  // namespace game::PrefsKeys
