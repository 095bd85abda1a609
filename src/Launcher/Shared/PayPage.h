#pragma once
// The pay service's pages: the top-up page that opens in the embedded web view, and the
// deposit history that opens in the browser. Both carry the user's token inside a Base64
// envelope, because the pay service expects it there; neither address is ever logged.
#include <optional>
#include <string>

namespace Launcher::Shared {

/// What the pre-recharge answered and which method the user chose.
struct Recharge {
    std::string providerKey;
    int64_t providerId = 0;
    std::string method;
    std::string currencyId;
    double payAmount = 0;
    double amount = 0;
    /// The Vel family's pages also name the platform's key.
    std::optional<std::string> platformKey;
};

/// The storefront's web root, where the pay page returns ("return_url"); the program's
/// wiring sets it from the settings file.
void SetWebRoot(std::string webRoot);
const std::string& WebRoot();
/// True for the web root, with or without a closing "/", a query or a fragment: where the pay
/// page returns when the user leaves it. Scheme, host and port must match exactly, and a
/// page below the root (the pay page may live there) is not the root. False while no web
/// root is set.
bool IsReturnAddress(const std::string& address);

/// The top-up envelope's JSON text: "credential" with the token, "action"
/// "rechargeAccount" and the payload, indented by two spaces; amounts as floating point.
std::string RechargeEnvelope(const std::string& token, const Recharge& recharge);
/// The pay page: `payBaseUrl`, "?data=" and the envelope's Base64, percent-escaped so
/// that its "+", "/" and "=" reach the page as they are.
std::string RechargeUrl(const std::string& payBaseUrl, const std::string& token, const Recharge& recharge);

/// The deposit history envelope: the token, "action" "payment" and an empty payload.
std::string DepositHistoryEnvelope(const std::string& token);
/// The pay service, "/", the user's language, "/payment?data=" and the envelope's Base64,
/// escaped as above.
std::string DepositHistoryUrl(const std::string& payBaseUrl, const std::string& language, const std::string& token);
/// The signed-in user's deposit history: the environment's pay service, the user's
/// language and the stored token.
std::string SignedInDepositHistoryUrl();

/// The stored access token; "" when none is stored or the stores are not made.
std::string StoredToken();

}  // namespace Launcher::Shared
