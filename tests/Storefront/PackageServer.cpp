/*
 * Collects each connection's bytes until the request header is complete, asks the handler for an
 * answer by path, and writes it in the manner its kind calls for. Everything happens in Qt signal
 * callbacks, so nothing is served unless the event loop runs. Stalled sockets are parked with
 * their unsent bytes until ReleaseStalled finishes them or the destructor aborts them.
 */
#include "PackageServer.h"

#include <stdexcept>

#include <QTcpSocket>

namespace Testing {

PackageServer::PackageServer() : server_(std::make_unique<QTcpServer>()) {
    // Port 0 lets the system pick a free one, which Url reads back.
    if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot listen on loopback");
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // Shared with the readyRead lambda, since a header may arrive in several pieces.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, server_.get(), [this, socket, buffer] {
                *buffer += socket->readAll();
                if (!buffer->contains("\r\n\r\n")) return;
                socket->setProperty("request", *buffer);
                buffer->clear();
                Serve(socket);
            });
        }
    });
}

PackageServer::~PackageServer() {
    for (auto& stalled : stalled_) stalled.socket->abort();
}

std::string PackageServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->serverPort()) + path;
}

void PackageServer::Serve(QTcpSocket* socket) {
    ++requests_;
    const QByteArray request = socket->property("request").toByteArray();
    // "GET /a.zip?v=1 HTTP/1.1" yields "/a.zip?v=1" here and "/a.zip" once the query is cut.
    const QByteArray target = request.split(' ').value(1);
    const qsizetype query = target.indexOf('?');
    const std::string path = (query < 0 ? target : target.left(query)).toStdString();
    const PackageAnswer answer = handler_ ? handler_(path) : PackageAnswer::Status(404);

    const auto write = [socket](const std::string& text) {
        socket->write(text.data(), static_cast<qint64>(text.size()));
    };
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close\r\n";
    if (answer.kind != PackageAnswer::Kind::NoLength) {
        // The full size even for Cut and Stall: with 10 bytes and `sent` 4, the client is promised
        // 10 and gets 4.
        head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    }
    write(head + "\r\n");
    switch (answer.kind) {
        case PackageAnswer::Kind::Whole:
        case PackageAnswer::Kind::NoLength:
        case PackageAnswer::Kind::Status:
            write(answer.body);
            socket->disconnectFromHost();
            break;
        case PackageAnswer::Kind::Cut:
            write(answer.body.substr(0, answer.sent));
            socket->disconnectFromHost();
            break;
        case PackageAnswer::Kind::Stall:
            write(answer.body.substr(0, answer.sent));
            socket->flush();
            stalled_.push_back({socket, answer.body.substr(answer.sent)});
            break;
    }
}

void PackageServer::ReleaseStalled() {
    for (auto& stalled : stalled_) {
        stalled.socket->write(stalled.rest.data(), static_cast<qint64>(stalled.rest.size()));
        stalled.socket->disconnectFromHost();
    }
    // Forgotten here, so that the destructor does not abort sockets still closing.
    stalled_.clear();
}

}  // namespace Testing
