// The storefront client over real TLS on loopback, with certificates made for the
// run: a server the client does not trust is refused before any request reaches
// it; one whose authority is trusted the way the settings file names it (a PEM
// file) is spoken to; a trusted certificate for another name is refused too.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

#include "HttpServer.h"
#include "LocalStorefront.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Testing::Answer;
using Testing::SeenRequest;

struct Made {
    fs::path certificate, key;
};

/// A self-signed certificate and its key for `name` (a subjectAltName entry), made by openssl.
Made MakeCertificate(const fs::path& folder, const std::string& file, const std::string& name) {
    Made made{folder / (file + ".pem"), folder / (file + ".key")};
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=quillo test",
                              "-addext", QString::fromStdString("subjectAltName=" + name), "-keyout",
                              QString::fromStdString(made.key.string()), "-out",
                              QString::fromStdString(made.certificate.string())});
    if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) throw std::runtime_error("openssl failed");
    return made;
}

QSslConfiguration ServerTls(const Made& made) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(
        QSslCertificate(QByteArray::fromStdString(Core::ReadFile(made.certificate).value_or("")), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(Core::ReadFile(made.key).value_or("")), QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

class Trust : public StorefrontTest {
protected:
    void SetUp() override {
        StorefrontTest::SetUp();
        loopback_ = MakeCertificate(dir_, "loopback", "IP:127.0.0.1");
        elsewhere_ = MakeCertificate(dir_, "elsewhere", "DNS:shop.elsewhere.test");
    }
    /// The client installed against `server` through `http`, as the program installs it.
    void Install(Testing::HttpServer& server, Platform::Net::Client& http) {
        Render::Apis::StorefrontSettings settings;
        settings.endpoints.main = server.Url("/graphql");
        for (int n = 1; n <= 5; ++n)
            settings.endpoints.fallbacks.push_back(server.Url("/edge" + std::to_string(n) + "/graphql"));
        MobileRequest::Install(settings, {&http, preferences_.get(), &clock_, [this] { return unixNow_; }});
    }
    static Answer Config(const SeenRequest&) {
        return Answer::Status(200, R"({"code": 0, "data": {"getConfig": {}}})");
    }

    Made loopback_, elsewhere_;
};

TEST_F(Trust, OnlyAServerWhoseCertificateIsTrustedForItsAddressIsSpokenTo) {
    struct Row {
        const char* name;
        const Made* served;
        const Made* trusted;  // none: the system's authorities only
        bool spoken;
    };
    const Row rows[] = {
        {"untrusted", &loopback_, nullptr, false},
        {"trusted", &loopback_, &loopback_, true},
        {"trusted for another name", &elsewhere_, &elsewhere_, false},
        {"another authority trusted", &loopback_, &elsewhere_, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Testing::HttpServer server("127.0.0.1", ServerTls(*row.served));
        server.Handle(Config);
        Platform::Net::Client http;
        if (row.trusted) http.TrustFile(row.trusted->certificate);
        Install(server, http);
        auto config = MobileRequest::GetConfig();
        if (row.spoken) {
            EXPECT_EQ(Await(config)["code"], 0);
            EXPECT_EQ(server.Requests().size(), 1u);
        } else {
            try {
                Await(config);
                ADD_FAILURE() << "the request went through";
            } catch (const Render::Apis::RequestError& error) {
                EXPECT_EQ(error.kind, Render::Apis::RequestError::Kind::Transport) << error.what();
            }
            EXPECT_TRUE(server.Requests().empty());
        }
        MobileRequest::Uninstall();
    }
}

}  // namespace
}  // namespace StorefrontTests
