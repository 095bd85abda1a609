#pragma once
// Forgetting the signed-in session, and everything kept for its account, at logout.
#include "Core/Signal.h"

namespace Launcher::Shared {

/// The protected credential entry of the remembered password of the last sign-in.
inline constexpr const char* kRememberedPassword = "LastPassword";

/// Deletes the stored "token" and "refreshToken", and the tokens that the stored "user"
/// record carries inside it; the record itself stays, so the user's details are kept.
/// Saves the preferences. Does nothing without the program's stores.
void ForgetSession();

/// A logout of either family: forgets the session, then everything that was kept for the
/// account, so that the next user starts clean: the signed-in user's record in memory,
/// the remembered password, the stored purchase marks ("GamePurchased_"), the wish list,
/// the open play-time record, and the saved navigation (trail, its details, the return
/// from a game). The remembered account name stays. Then raises LoggedOut.
void Logout();

/// Raised after a logout; the launcher's view rebuilds its screens on it, so that none
/// keeps what it showed the account.
Core::Signal<>& LoggedOut();

}  // namespace Launcher::Shared
