/*
 * Checks how the pay page's address is built and which navigations close the page again. The first
 * test packs a recharge into an envelope, takes it back out of the URL's data parameter and
 * compares keys, types and values. The second hands addresses to a WebViewHost and asks whether it
 * is still open. Both lean on the web root, which SetWebRoot keeps outside the tests' own objects,
 * so it has to be set before the envelope is built or a navigation is judged.
 */
#include "Launcher/Shared/PayPage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <vector>

#include "Core/Json.h"
#include "Launcher/Shared/WebViewHost.h"
#include "Storefront/CommonUtilities.h"

namespace {

using Core::Json;
using Launcher::Shared::Recharge;

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(PayPage, ThePlatformKeyComesFirstAndTheDataReachesThePageWhole) {
    Launcher::Shared::SetWebRoot("https://store.example");
    Recharge recharge{"localcard", 1, "card", "USD", 320, 10};
    recharge.platformKey = "vellum";
    // A token whose envelope's Base64 holds "+", "/" and "=".
    std::string token = "~";
    // Captures the token by reference, so each call encodes the token as it stands after the last
    // growth.
    auto raw = [&] {
        return Render::View::CommonUtilities::Base64Encode(Launcher::Shared::RechargeEnvelope(token, recharge));
    };
    // Grows "~" to "~?", then "~?>~", and so on by two characters until the three signs appear;
    // the limit of 40 ends the search in any case.
    while (token.size() < 40 && (raw().find('+') == std::string::npos || raw().find('/') == std::string::npos ||
                                 raw().find('=') == std::string::npos)) {
        token += token.size() % 2 ? "?" : ">~";
    }
    ASSERT_NE(raw().find('='), std::string::npos);
    const std::string url = Launcher::Shared::RechargeUrl("https://pay.example/top-up", token, recharge);
    const std::string query = url.substr(url.find("?data=") + 6);
    // A bare "+" in a query may be read as a space, so the three signs must arrive
    // percent-encoded.
    EXPECT_EQ(query.find_first_of("+/="), std::string::npos) << query;

    const QString data = QUrlQuery(QUrl(QString::fromStdString(url))).queryItemValue("data", QUrl::FullyDecoded);
    const Json envelope = Json::parse(QByteArray::fromBase64(data.toUtf8()).toStdString());
    // The comparison is of order too: sorted keys would put "action" first.
    EXPECT_EQ(Keys(envelope), (std::vector<std::string>{"credential", "action", "payload"}));
    EXPECT_EQ(envelope["credential"]["token"], token);
    EXPECT_EQ(Keys(envelope["payload"]),
              (std::vector<std::string>{"platform_key", "provider_key", "payment_provider_id", "method", "currency_id",
                                        "pay_amount", "amount", "return_url"}));
    EXPECT_EQ(envelope["payload"]["platform_key"], "vellum");
    EXPECT_TRUE(envelope["payload"]["pay_amount"].is_number_float());
    EXPECT_EQ(envelope["payload"]["return_url"], "https://store.example");
    // Written as floating point: 10 as 10.0.
    EXPECT_NE(Launcher::Shared::RechargeEnvelope(token, recharge).find("\"amount\": 10.0"), std::string::npos);
}

TEST(PayPage, LeavingThePageForTheStoreClosesIt) {
    Launcher::Shared::SetWebRoot("http://127.0.0.1:8123/web");
    Launcher::Shared::WebViewHost host;
    host.LoadURL("http://127.0.0.1:8123/pay?data=e30%3D");
    host.SetOpen(true);
    struct Visit {
        const char* address;
        bool stays;
    };
    // Only the root's own path closes the page, with or without a closing slash or a query.
    // "/webshop" shows that sharing the root's first letters is not enough, and port 8124 that the
    // server counts as well.
    for (const auto& [address, stays] : std::vector<Visit>{
             {"http://127.0.0.1:8123/pay?data=e30%3D", true},  // the pay page itself
             {"http://127.0.0.1:8123/web/privacy", true},      // a page below the root
             {"http://127.0.0.1:8124/web", true},              // another server
             {"http://127.0.0.1:8123/webshop", true},
             {"http://127.0.0.1:8123/web/?from=pay", false},  // the pay page's "Back to the store"
             {"http://127.0.0.1:8123/web", false},
         }) {
        host.SetOpen(true);
        host.OnNavigated(QUrl(address));
        EXPECT_EQ(host.Open(), stays) << address;
    }
    // The address that closed the page in the last row now leaves it open.
    Launcher::Shared::SetWebRoot("");
    host.SetOpen(true);
    host.OnNavigated(QUrl("http://127.0.0.1:8123/web"));
    EXPECT_TRUE(host.Open()) << "no web root, no way back";
}

}  // namespace
