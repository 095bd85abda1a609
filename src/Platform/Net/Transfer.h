#pragma once
// One request in flight: its redirects, its progress, its body on the way to
// memory or to a file, and its outcome. Made by Client::Start and owned by the
// caller. Destroying it aborts the transfer: no handler, progress or waiter is
// called after that, and a partial file is removed.
#include <cstdint>
#include <memory>
#include <vector>

#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Platform/Net/Http.h"

class QNetworkAccessManager;
class QNetworkReply;
class QObject;
class QCryptographicHash;
class QSaveFile;
class QTimer;

namespace Platform::Net {

class Transfer {
public:
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Raised as body bytes arrive: received so far, and the announced total (-1 when unknown).
    Core::Signal<int64_t, int64_t>& Progress() { return progress_; }
    int64_t Received() const { return received_; }
    int64_t Total() const { return total_; }
    /// Received over total, 0 to 1; 0 while the total is unknown; 1 once finished successfully.
    double Fraction() const;

    bool Done() const { return done_; }
    /// The outcome; complete once Done().
    const Response& Result() const { return *response_; }

    /// Awaitable: a copy of the outcome once the transfer has finished (at once when it has).
    /// A waiter still waiting when the transfer is destroyed fails with Core::BrokenPromise.
    Core::Task<Response> Wait();

    /// Stops the transfer; it finishes with Aborted unless it had already finished.
    void Cancel();

private:
    friend class Client;
    Transfer(QNetworkAccessManager& manager, const QSslConfiguration& tls, Request request);

    struct Hop {
        QUrl url;
        std::string method;
        std::string body;
        Headers headers;
    };
    void StartHop(Hop hop);
    void OnMetaData();
    void OnReadyRead();
    void OnFinished();
    bool Redirect(int status);
    bool WriteToFile(const QByteArray& data);
    void Fail(ErrorKind kind, std::string text);
    void Finish();
    void Detach();
    Core::Future<void> Completion();

    QPointer<QNetworkAccessManager> manager_;
    QSslConfiguration tls_;
    Request request_;
    Hop hop_;
    int redirects_ = 0;

    std::unique_ptr<QObject> context_;  // receiver of every reply connection; dropping it disconnects them
    QPointer<QNetworkReply> reply_;
    QTimer* timer_ = nullptr;  // child of context_
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QCryptographicHash> digest_;  // of what file_ holds, when the request asks for it
    bool toFile_ = false;                         // the current reply's body goes to the file
    bool discard_ = false;                        // the current reply is a redirect; its body is dropped
    bool timedOut_ = false;
    bool cancelled_ = false;

    int64_t received_ = 0;
    int64_t total_ = -1;
    bool done_ = false;
    std::shared_ptr<Response> response_ = std::make_shared<Response>();
    Core::Signal<int64_t, int64_t> progress_;
    std::vector<Core::Promise<void>> waiters_;
};

}  // namespace Platform::Net
