#pragma once
// The local storefront as its own node process on a free loopback port, selling the
// sample game, with a settings file for the program. It can be stopped and started
// again on the same port and data folder, as a server that goes away and comes back.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

namespace ProgramTests {

class LocalStorefront {
public:
    LocalStorefront() { Start(); }
    ~LocalStorefront() { Stop(); }
    LocalStorefront(const LocalStorefront&) = delete;
    LocalStorefront& operator=(const LocalStorefront&) = delete;

    bool Running() const { return server_.state() == QProcess::Running && !base_.isEmpty(); }
    QString Settings() const { return settings_; }
    /// The server's address, "http://127.0.0.1:PORT".
    QString Base() const { return base_; }

    /// Starts the server: on a free port the first time, on the same port and data folder after Stop().
    bool Start() {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", "/usr/share/nodejs");
        environment.remove("LD_PRELOAD");  // the server is not ours to check
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        settings_ = folder_.filePath("settings.json");
        QFile::remove(settings_);
        const QString port = base_.isEmpty() ? "0" : base_.section(':', -1);
        server_.start("node", {QUILLO_SOURCE_ROOT "/tools/storefront/server.js", "--port", port, "--data",
                               folder_.filePath("data"), "--packages", QUILLO_SAMPLE_PACKAGES, "--write-settings",
                               settings_, "--exit-with-stdin"});
        // The server writes the settings file, then its address line: wait for both.
        QByteArray output;
        const auto started = [&] {
            const auto at = output.indexOf("http://");
            return at >= 0 && output.indexOf('\n', at) >= 0 && QFile(settings_).size() > 0;
        };
        QDeadlineTimer limit(30000);
        while (!limit.hasExpired() && !started() && server_.state() != QProcess::NotRunning) {
            server_.waitForReadyRead(100);
            output += server_.readAllStandardOutput();
        }
        if (!started()) return false;
        base_ = QString::fromUtf8(output.mid(output.indexOf("http://")).split('\n').first().trimmed());
        return true;
    }

    /// Stops the server as a crash or a lost network would: at once, mid-request.
    void Stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.closeWriteChannel();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

    /// Asks the server to misbehave on its next requests.
    void Fault(const QJsonObject& fault) { Send("POST", "/__control/fault", fault); }

    /// Makes or changes an account: {"email", "password", "balance", "verified", "country"}.
    QJsonObject User(const QJsonObject& account) { return Send("POST", "/__control/user", account); }

    /// What the server keeps: accounts, purchases, top-ups (its data file, as it stands).
    QJsonObject Records() const {
        QFile file(folder_.filePath("data/storefront.json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    /// One request to the server's test controls; the reply's JSON object, empty on failure.
    QJsonObject Send(const QByteArray& verb, const QString& path, const QJsonObject& body = {}) {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(base_ + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.sendCustomRequest(request, verb, QJsonDocument(body).toJson());
        QDeadlineTimer limit(5000);
        while (!reply->isFinished() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QJsonObject answer =
            reply->isFinished() ? QJsonDocument::fromJson(reply->readAll()).object() : QJsonObject();
        delete reply;
        return answer;
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString settings_;
    QString base_;
};

}  // namespace ProgramTests
