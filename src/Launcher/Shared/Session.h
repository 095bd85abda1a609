#pragma once
// Forgetting the signed-in session at logout.

namespace Launcher::Shared {

/// Deletes the stored "token" and "refreshToken", and the tokens that the stored "user"
/// record carries inside it; the record itself stays, so the user's details are kept.
/// Saves the preferences. Does nothing without the program's stores.
void ForgetSession();

}  // namespace Launcher::Shared
