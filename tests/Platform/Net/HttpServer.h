#pragma once
// A tiny HTTP/1.1 server on loopback for tests of the HTTP client. Each request
// is answered by the test's handler: a reply, a stall (no answer at all), a
// dropped connection, or a body cut short of its announced length. It runs on
// the test's own event loop, which RunUntil drives.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSslConfiguration>
#include <QTcpServer>

#include "Platform/Net/Http.h"
#include "Support/RunUntil.h"

class QTcpSocket;

namespace Testing {

struct SeenRequest {
    std::string method;
    std::string path;
    Platform::Net::Headers headers;
    std::string body;
};

struct Answer {
    enum class Kind { Reply, Stall, Drop, CutShort };
    Kind kind = Kind::Reply;
    int status = 200;
    Platform::Net::Headers headers;
    std::string body;
    size_t sent = 0;  // CutShort: body bytes actually sent before closing

    static Answer Status(int status, std::string body = {}) { return {Kind::Reply, status, {}, std::move(body)}; }
    static Answer Redirect(int status, std::string location) {
        return {Kind::Reply, status, {{"Location", std::move(location)}}, {}};
    }
    static Answer Stall() { return {Kind::Stall}; }
    static Answer Drop() { return {Kind::Drop}; }
    static Answer CutShort(std::string body, size_t sent) { return {Kind::CutShort, 200, {}, std::move(body), sent}; }
};

class HttpServer {
public:
    using Handler = std::function<Answer(const SeenRequest&)>;

    /// Listens on `address`, port chosen by the system; with `tls`, speaks HTTPS.
    explicit HttpServer(const char* address = "127.0.0.1", std::optional<QSslConfiguration> tls = std::nullopt);
    ~HttpServer();

    void Handle(Handler handler) { handler_ = std::move(handler); }
    /// "http://address:port" followed by `path`.
    std::string Url(const std::string& path) const;

    const std::vector<SeenRequest>& Requests() const { return requests_; }
    /// Connections that the client closed or aborted.
    int ClosedByClient() const { return closedByClient_; }

private:
    struct Connection;
    void Accept();
    void Serve(Connection& connection);

    std::unique_ptr<QTcpServer> server_;
    std::string base_;
    Handler handler_;
    std::vector<SeenRequest> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    int closedByClient_ = 0;
};

/// QSslConfiguration for a server presenting the loopback test certificate.
QSslConfiguration LoopbackServerTls();

}  // namespace Testing
