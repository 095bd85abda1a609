#include "Platform/Net/Client.h"

#include <stdexcept>

#include <QNetworkAccessManager>
#include <QSslCertificate>

#include "Core/File.h"

namespace Platform::Net {

Client::Client() : manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    tls_ = QSslConfiguration::defaultConfiguration();
    tls_.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

Client::~Client() = default;

Client& Client::Main() {
    // Kept to the end of the process: transfers may be destroyed during static teardown.
    static Client* client = new Client();
    return *client;
}

void Client::Trust(std::string_view pem) {
    const auto certificates =
        QSslCertificate::fromData(QByteArray(pem.data(), static_cast<qsizetype>(pem.size())), QSsl::Pem);
    if (certificates.isEmpty()) throw std::invalid_argument("no certificate in the trusted certificate text");
    // Name the whole list, so adding one authority never hides the system's own.
    auto authorities = tls_.caCertificates();
    if (authorities.isEmpty()) authorities = QSslConfiguration::systemCaCertificates();
    authorities += certificates;
    tls_.setCaCertificates(authorities);
    // Open connections keep the configuration they were made with.
    manager_->clearConnectionCache();
}

void Client::TrustFile(const std::filesystem::path& file) {
    const auto text = Core::ReadFile(file);
    if (!text) throw std::invalid_argument("cannot read the trusted certificate " + file.string());
    Trust(*text);
}

std::unique_ptr<Transfer> Client::Start(Request request) {
    return std::unique_ptr<Transfer>(new Transfer(*manager_, tls_, std::move(request)));
}

Core::Task<Response> Client::Send(Request request) {
    auto transfer = Start(std::move(request));
    co_await transfer->Completion();
    co_return std::move(*transfer->response_);
}

}  // namespace Platform::Net
