#pragma once
// The program's HTTP client. Every request verifies the server's certificate
// against the system's authorities plus those added with Trust(); a TLS error is
// never ignored. Runs on the main thread; replies arrive through its event loop.
#include <filesystem>
#include <memory>
#include <string_view>

#include <QSslConfiguration>

#include "Core/Task.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/Transfer.h"

class QNetworkAccessManager;

namespace Platform::Net {

class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// The program's client, made on first use (after the Qt application).
    static Client& Main();

    /// Adds the certificates of PEM text as trusted authorities for later requests.
    /// Fails with std::invalid_argument when the text holds no certificate.
    void Trust(std::string_view pem);
    /// As Trust, from a file. Fails with std::invalid_argument when it cannot be read.
    void TrustFile(const std::filesystem::path& file);

    /// Starts a request now. Destroying the transfer aborts it; it then never calls back.
    /// The transfer must not outlive this client.
    std::unique_ptr<Transfer> Start(Request request);

    /// Sends a request and yields its response; failures are in the response, not raised.
    /// Destroying the awaiting task aborts the transfer.
    Core::Task<Response> Send(Request request);

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    QSslConfiguration tls_;
};

}  // namespace Platform::Net
