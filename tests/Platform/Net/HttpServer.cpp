/*
 * Answers HTTP requests on a local address with whatever the test's handler decides, over plain
 * TCP or TLS. Accept takes each new socket and ties its signals to Serve, which gathers bytes
 * until a request is whole, records it, asks the handler and then replies, stalls, drops or cuts
 * the reply short. It all runs in signal handlers, so the event loop of the thread that made the
 * server has to turn. Closes made by the server are marked beforehand, so that the rest can be
 * counted as the client's.
 */
#include "HttpServer.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include "LoopbackCertificate.h"

namespace Testing {

// One client's state. The socket belongs to the Qt server that accepted it; the buffer holds bytes
// not yet used up by a whole request.
struct HttpServer::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    bool closedByUs = false;
};

HttpServer::HttpServer(const char* address, std::optional<QSslConfiguration> tls) {
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        server_ = std::move(server);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // Port 0 lets the system choose a free one, so servers can run side by side. The real number
    // is known only after listen, which is why base_ is put together below.
    if (!server_->listen(QHostAddress(QString::fromLatin1(address)), 0)) {
        throw std::runtime_error("cannot listen on " + std::string(address));
    }
    base_ = std::string(tls ? "https://" : "http://") + address + ":" + std::to_string(server_->serverPort());
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] { Accept(); });
}

HttpServer::~HttpServer() {
    for (auto& connection : connections_) {
        // Comes before abort, which emits disconnected: the handler would otherwise run during
        // destruction and count a close by the client.
        QObject::disconnect(connection->socket, nullptr, nullptr, nullptr);
        connection->socket->abort();
        connection->socket->deleteLater();
    }
}

std::string HttpServer::Url(const std::string& path) const { return base_ + path; }

void HttpServer::Accept() {
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        // Stays valid when the vector grows, since that moves the unique_ptrs and not the
        // connections they own.
        Connection* raw = connection.get();
        connections_.push_back(std::move(connection));
        QObject::connect(socket, &QTcpSocket::readyRead, server_.get(), [this, raw] { Serve(*raw); });
        QObject::connect(socket, &QTcpSocket::disconnected, server_.get(), [this, raw] {
            if (!raw->closedByUs) ++closedByClient_;
        });
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // served now.
        if (socket->bytesAvailable() > 0) Serve(*raw);
    }
}

void HttpServer::Serve(Connection& connection) {
    connection.buffer += connection.socket->readAll();
    // A read may bring part of a request or several at once, so this goes on until the buffer
    // holds no whole one.
    for (;;) {
        const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> lines = connection.buffer.left(end).split('\n');
        SeenRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0).toStdString();
        request.path = first.value(1).toStdString();
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.Add(name.toStdString(), value.toStdString());
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
        }
        // With a header end at 40 and a length of 5, 49 bytes are needed. Until then the buffer is
        // left alone and parsed afresh on the next read, so a request is recorded once, when
        // whole.
        if (connection.buffer.size() < end + 4 + length) return;
        request.body = connection.buffer.mid(end + 4, length).toStdString();
        connection.buffer.remove(0, end + 4 + length);
        requests_.push_back(request);

        const Answer answer = handler_ ? handler_(request) : Answer::Status(404);
        QTcpSocket* socket = connection.socket;
        switch (answer.kind) {
            case Answer::Kind::Stall:
                return;
            case Answer::Kind::Drop:
                // Set first, because abort emits disconnected before it returns.
                connection.closedByUs = true;
                socket->abort();
                return;
            case Answer::Kind::Reply:
            case Answer::Kind::CutShort: {
                std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Status\r\n";
                // The full size even for a reply that is cut short: that is how the client can
                // tell that bytes are missing.
                head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
                for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
                head += "\r\n";
                socket->write(head.data(), static_cast<qint64>(head.size()));
                if (answer.kind == Answer::Kind::Reply) {
                    socket->write(answer.body.data(), static_cast<qint64>(answer.body.size()));
                    // Leaves only the switch; the loop goes on to the next request on the same
                    // connection.
                    break;
                }
                // The count sent must not exceed the body's size, as it is read straight from the
                // body's memory.
                socket->write(answer.body.data(), static_cast<qint64>(answer.sent));
                connection.closedByUs = true;
                // Unlike abort, this sends what is still waiting to be written before it closes.
                socket->disconnectFromHost();
                return;
            }
        }
    }
}

QSslConfiguration LoopbackServerTls() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(kLoopbackCertificate), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Rsa, QSsl::Pem));
    // The server asks its clients for no certificate; checking is left to the client's side.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

}  // namespace Testing
