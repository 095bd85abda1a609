/*
 * Builds the addresses of the pay service's pages and recognises the address to which the top-up
 * page returns. Each page address is made in the same steps: a JSON envelope with the token,
 * Base64, percent-escaping, then the query. The web root is shared state: it goes out as the
 * return address and is what later addresses are compared with, so it has to be set before either
 * use.
 */
#include "Launcher/Shared/PayPage.h"

#include <QUrl>

#include "Core/Json.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Shared {

using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;

namespace {
std::string& WebRootValue() {
    // Made on first use, so it exists however early the root is set; references handed out by
    // WebRoot() see later changes.
    static std::string value;
    return value;
}
}  // namespace

void SetWebRoot(std::string webRoot) { WebRootValue() = std::move(webRoot); }
const std::string& WebRoot() { return WebRootValue(); }

bool IsReturnAddress(const std::string& address) {
    const QUrl root(QString::fromStdString(WebRoot()));
    const QUrl url(QString::fromStdString(address));
    if (WebRoot().empty() || !root.isValid() || !url.isValid()) return false;
    // An unwritten port reads as -1, so an address that spells out the default port does not match
    // a root that leaves it out.
    if (url.scheme() != root.scheme() || url.host() != root.host() || url.port() != root.port()) return false;
    QString base = root.path();
    // A root path of "/shop/" becomes "/shop", so "/shop" and "/shop/" match while "/shop/pay"
    // does not. Query and fragment are not part of path() and so play no role.
    if (base.endsWith('/')) base.chop(1);
    // Only the root itself: the pay page may live on the same host, below it.
    return url.path() == base || url.path() == base + '/';
}

std::string RechargeEnvelope(const std::string& token, const Recharge& recharge) {
    Core::Json payload = Core::Json::object();
    // The Vel family's page reads the platform first.
    if (recharge.platformKey) payload["platform_key"] = *recharge.platformKey;
    payload["provider_key"] = recharge.providerKey;
    payload["payment_provider_id"] = recharge.providerId;
    payload["method"] = recharge.method;
    payload["currency_id"] = recharge.currencyId;
    payload["pay_amount"] = recharge.payAmount;
    payload["amount"] = recharge.amount;
    // The same value that IsReturnAddress compares with; a different one here would leave the
    // user's return unrecognised.
    payload["return_url"] = WebRoot();
    Core::Json envelope = Core::Json::object();
    envelope["credential"] = Core::Json{{"token", token}};
    envelope["action"] = "rechargeAccount";
    envelope["payload"] = std::move(payload);
    return JSON::Stringify(envelope);
}

namespace {
// A Base64 text in a query: unescaped, its "+" would arrive as a blank.
std::string QueryValue(const std::string& base64) {
    // For example, "a+b/c=" becomes "a%2Bb%2Fc%3D".
    return QUrl::toPercentEncoding(QString::fromStdString(base64)).toStdString();
}
}  // namespace

std::string RechargeUrl(const std::string& payBaseUrl, const std::string& token, const Recharge& recharge) {
    return payBaseUrl + "?data=" + QueryValue(CommonUtilities::Base64Encode(RechargeEnvelope(token, recharge)));
}

std::string DepositHistoryEnvelope(const std::string& token) {
    Core::Json envelope = Core::Json::object();
    envelope["credential"] = Core::Json{{"token", token}};
    envelope["action"] = "payment";
    envelope["payload"] = Core::Json::object();
    return JSON::Stringify(envelope);
}

std::string DepositHistoryUrl(const std::string& payBaseUrl, const std::string& language, const std::string& token) {
    return payBaseUrl + "/" + language +
           "/payment?data=" + QueryValue(CommonUtilities::Base64Encode(DepositHistoryEnvelope(token)));
}

std::string SignedInDepositHistoryUrl() {
    const auto& user = SignedInUser::quilloUser;
    // With no signed-in user the language part is empty; the token is read separately, from the
    // stored preferences.
    return DepositHistoryUrl(CommonUtilities::ENV.Pay.baseUrl.Str(), user ? user->Language.Str() : "", StoredToken());
}

std::string StoredToken() {
    // Looked up on each call, so a token stored or replaced since the last call is picked up.
    auto* stores = Platform::Storage::Stores::Current();
    return stores ? stores->preferences.GetString("token") : "";
}

}  // namespace Launcher::Shared
