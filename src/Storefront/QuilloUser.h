#pragma once
// The signed-in user as the launcher keeps it between screens.
#include <optional>
#include <string>

#include "Core/Text.h"

namespace Render::View {

/// The user of the last sign-in, filled by the login panels from the "me" query
/// that follows it. Every field is absent until a panel sets it.
struct QuilloUser {
    Core::Text UUID;
    /// The balance in the storefront's credit unit; the screens that show it keep it current.
    float Balance = 0;
    Core::Text Language;
};

/// The launcher's shared hold on the signed-in user. Set after each sign-in's user query
/// and cleared at logout; none before the first sign-in of the run.
struct SignedInUser {
    static inline std::optional<QuilloUser> quilloUser;

    /// The signed-in user's id; "" while there is none.
    static std::string UserUuid() { return quilloUser ? quilloUser->UUID.Str() : ""; }
    /// The signed-in user's balance; 0 while there is none.
    static float UserBalance() { return quilloUser ? quilloUser->Balance : 0; }
};

}  // namespace Render::View
