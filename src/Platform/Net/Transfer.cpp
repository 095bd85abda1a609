/*
 * Carries one HTTP request from validation to a finished Response, following redirects itself as a
 * chain of hops. StartHop sends a hop; its reply's signals lead to OnMetaData, which picks where
 * the body goes, OnReadyRead, which stores it, and OnFinished, which redirects or completes.
 * Failures go through Fail or are recorded by OnFinished, and both end in Finish, which wakes the
 * waiters. Finish may destroy the transfer, so callers must return without touching members after
 * it, after Fail, or after a WriteToFile that returned false.
 */
#include "Platform/Net/Transfer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <system_error>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace Platform::Net {
namespace {

// Other 3xx statuses, such as 304, are handed to the caller as ordinary replies.
bool IsRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Fills in the scheme's usual port, so under https a host without a port and the same host with
// port 443 count as one origin.
int EffectivePort(const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }

bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           EffectivePort(a) == EffectivePort(b);
}

bool IsWebScheme(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Specific transport errors are sorted out first; the status decides the rest. A 404 becomes Http,
// while a refused connection has status 0 and becomes Connection. A connection closed by the
// server is Incomplete once a status has arrived and Connection before that.
ErrorKind Classify(QNetworkReply::NetworkError error, int status) {
    switch (error) {
        case QNetworkReply::NoError:
            return ErrorKind::None;
        case QNetworkReply::OperationCanceledError:
            return ErrorKind::Aborted;
        case QNetworkReply::TimeoutError:
            return ErrorKind::Timeout;
        case QNetworkReply::SslHandshakeFailedError:
            return ErrorKind::Tls;
        case QNetworkReply::RemoteHostClosedError:
            return status > 0 ? ErrorKind::Incomplete : ErrorKind::Connection;
        default:
            break;
    }
    if (status >= 400) return ErrorKind::Http;
    return ErrorKind::Connection;
}

std::string Describe(const QString& text) { return text.toStdString(); }

// Checks methods and header names. An empty text fails, and so does a space or a colon, which
// would break up the request line or header line.
bool IsToken(std::string_view text) {
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != std::string_view::npos;
    });
}

// A line break or NUL in a header would let its text start a header (or a request) of its own.
bool IsHeaderValue(std::string_view text) {
    // The length is given because a view built from the bare literal would end at the NUL and
    // leave it out of the set.
    static constexpr std::string_view kBreaks("\r\n\0", 3);
    return text.find_first_of(kBreaks) == std::string_view::npos;
}

constexpr qint64 kFileReadBufferBytes = 1 << 20;

/// A request body that reads once and cannot be rewound, so the HTTP layer has no body to
/// send again after a lost connection and reports the loss instead.
class OnceBody : public QIODevice {
public:
    // Opened here because the HTTP layer expects a device that is ready to read.
    OnceBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    // The base class may hold bytes that readData has already handed over; without counting them
    // the body would seem to end too early.
    qint64 bytesAvailable() const override { return data_.size() - at_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return at_ >= data_.size() && QIODevice::bytesAvailable() == 0; }

protected:
    // Hands out the next piece and moves on. Ten bytes read through a buffer of four come as 4, 4
    // and 2, then 0.
    qint64 readData(char* out, qint64 most) override {
        const qint64 count = std::min<qint64>(most, data_.size() - at_);
        std::memcpy(out, data_.constData() + at_, static_cast<size_t>(count));
        at_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 at_ = 0;
};

// A free function with parameters held by value: the coroutine keeps the response alive itself and
// has no pointer to the transfer, which may be gone by the time it resumes.
Core::Task<Response> AwaitResponse(std::shared_ptr<const Response> response, Core::Future<void> done) {
    co_await done;
    co_return *response;
}

}  // namespace

// An unusable request fails here before anything is sent. The object is then already done, so a
// later Completion resolves at once and the response holds the reason.
Transfer::Transfer(QNetworkAccessManager& manager, const QSslConfiguration& tls, Request request)
    : manager_(&manager), tls_(tls), request_(std::move(request)), context_(std::make_unique<QObject>()) {
    // Strict parsing rejects a malformed address instead of repairing it into one the caller did
    // not write.
    const QUrl url(QString::fromStdString(request_.url), QUrl::StrictMode);
    response_->url = request_.url;
    if (!url.isValid() || !IsWebScheme(url) || url.host().isEmpty()) {
        Fail(ErrorKind::Invalid, "not an HTTP address: " + request_.url);
        return;
    }
    if (!IsToken(request_.method)) {
        Fail(ErrorKind::Invalid, "not an HTTP method: " + request_.method);
        return;
    }
    for (const auto& [name, value] : request_.headers) {
        if (!IsToken(name) || !IsHeaderValue(value)) {
            Fail(ErrorKind::Invalid, "an unusable request header: " + (IsToken(name) ? name : std::string("?")));
            return;
        }
    }
    if (request_.timeoutSeconds > 0) {
        timer_ = new QTimer(context_.get());
        timer_->setSingleShot(true);
        QObject::connect(timer_, &QTimer::timeout, context_.get(), [this] {
            timedOut_ = true;
            Fail(ErrorKind::Timeout,
                 "the request timed out after " + std::to_string(request_.timeoutSeconds) + " s: " + request_.url);
        });
        // The limits keep the value within a 32-bit int and above zero: 0.0004 s gives 0.4 ms and
        // is raised to 1 ms, and anything beyond 2.0e9 ms is cut to that.
        timer_->start(static_cast<int>(std::clamp(request_.timeoutSeconds * 1000.0, 1.0, 2.0e9)));
    }
    Headers headers = request_.headers;
    // A body kept as a file is kept as sent; its length is then checkable against Content-Length.
    if (!request_.saveTo.empty() && !headers.Has("Accept-Encoding")) headers.Set("Accept-Encoding", "identity");
    StartHop({url, request_.method, request_.body, std::move(headers)});
}

// Detach comes first so that aborting the reply cannot call back into a half-destroyed object.
Transfer::~Transfer() {
    Detach();
    file_.reset();  // an uncommitted file is discarded
    // Deleted later, not now: a progress handler may destroy the transfer while a signal is still
    // being delivered with this context as receiver.
    context_.release()->deleteLater();
}

// A successful transfer reports 1 even if its length was never announced. Until then an unknown or
// zero length gives 0, and 50 of 200 bytes gives 0.25. The cap covers a body that turns out longer
// than announced.
double Transfer::Fraction() const {
    if (done_ && response_->Ok()) return 1;
    if (total_ <= 0) return 0;
    return std::min(1.0, static_cast<double>(received_) / static_cast<double>(total_));
}

// Each call gets a promise of its own, so several callers can wait. It resolves on failure as well
// as on success; the outcome is in the response.
Core::Future<void> Transfer::Completion() {
    Core::Promise<void> promise;
    auto future = promise.GetFuture();
    if (done_) {
        promise.Resolve();
    } else {
        waiters_.push_back(std::move(promise));
    }
    return future;
}

Core::Task<Response> Transfer::Wait() { return AwaitResponse(response_, Completion()); }

// Without effect once the transfer is done, because Fail then returns at once.
void Transfer::Cancel() { Fail(ErrorKind::Aborted, "the transfer was cancelled: " + request_.url); }

// Runs for the first request and again for each redirect. What belongs to a single reply is reset
// here; the redirect count is not, so it covers the whole chain.
void Transfer::StartHop(Hop hop) {
    hop_ = std::move(hop);
    toFile_ = false;
    discard_ = false;
    received_ = 0;
    total_ = -1;
    response_->body.clear();
    if (!manager_) {
        Fail(ErrorKind::Aborted, "the HTTP client is gone");
        return;
    }

    QNetworkRequest request(hop_.url);
    // With redirects left to this class, each one passes through Redirect, where the limit, the
    // HTTPS rule and the removal of credentials apply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Cookies are the caller's business: nothing is stored or added behind its back.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setSslConfiguration(tls_);
    for (const auto& [name, value] : hop_.headers) {
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }

    const QByteArray verb = QByteArray::fromStdString(hop_.method);
    QNetworkReply* reply = nullptr;
    if (verb == "GET" && hop_.body.empty()) {
        reply = manager_->get(request);
    } else if (verb == "HEAD" && hop_.body.empty()) {
        reply = manager_->head(request);
    } else if (request_.once) {
        const QByteArray body = QByteArray::fromStdString(hop_.body);
        // A sequential device does not tell its total size, so the length is stated here.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // Without this the HTTP layer would first copy the sequential body into a buffer of its
        // own, which it could rewind and send again.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        // The body belongs to the context, which outlives the reply's use of it.
        reply = manager_->sendCustomRequest(request, verb, new OnceBody(body, context_.get()));
    } else {
        reply = manager_->sendCustomRequest(request, verb, QByteArray::fromStdString(hop_.body));
    }
    reply_ = reply;
    // A body on its way to a file is taken from the network only as fast as it is written;
    // unlimited, the reply would buffer whatever the disk has not yet taken (all of a big package).
    if (!request_.saveTo.empty()) reply->setReadBufferSize(kFileReadBufferBytes);
    // All three connections share this receiver, so Detach can cut them with one call.
    QObject* context = context_.get();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, [this] { OnMetaData(); });
    QObject::connect(reply, &QNetworkReply::readyRead, context, [this] { OnReadyRead(); });
    QObject::connect(reply, &QNetworkReply::finished, context, [this] { OnFinished(); });
}

// Decides where the body goes before any of it is stored. With a file requested, a 200 goes to the
// file, a 404 stays in memory so the error text can be read, and a 302 with a Location is thrown
// away. A 302 without a Location is treated as a normal reply.
void Transfer::OnMetaData() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    discard_ = IsRedirectStatus(status) && reply_->hasRawHeader("Location");
    toFile_ = !discard_ && !request_.saveTo.empty() && status >= 200 && status < 300;
    if (!discard_) {
        bool known = false;
        const qlonglong length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // -1 means unknown, as distinct from an announced length of 0.
        total_ = known ? length : -1;
    }
}

void Transfer::OnReadyRead() {
    // Read even when the data is thrown away: the read buffer is limited for file requests, and a
    // full one would hold up the reply.
    const QByteArray data = reply_->readAll();
    if (discard_ || data.isEmpty()) return;
    received_ += data.size();
    if (toFile_) {
        if (!WriteToFile(data)) return;
    } else {
        // Tested before appending, so the stored body never exceeds the limit. With a limit of 100
        // and 90 bytes held, 10 more fit and 11 fail.
        if (static_cast<int64_t>(response_->body.size()) + data.size() > request_.maxBodyBytes) {
            Fail(ErrorKind::TooLarge,
                 "the reply is larger than " + std::to_string(request_.maxBodyBytes) + " bytes: " + request_.url);
            return;
        }
        response_->body.append(data.constData(), static_cast<size_t>(data.size()));
    }
    // A handler may destroy this transfer; nothing may follow.
    progress_.Emit(received_, total_);
}

// Opens the file with the first piece and appends from then on. False means Fail has already run
// and the transfer may be gone.
bool Transfer::WriteToFile(const QByteArray& data) {
    if (!file_) {
        std::error_code ec;
        // The error code is not examined here; if the folder could not be made, opening the file
        // below fails and reports it.
        if (request_.saveTo.has_parent_path()) std::filesystem::create_directories(request_.saveTo.parent_path(), ec);
        file_ = std::make_unique<QSaveFile>(QString::fromStdString(request_.saveTo.string()));
        // With the fallback on, QSaveFile could write straight into the target when it cannot make
        // its temporary file, and a broken transfer would then damage an earlier file.
        file_->setDirectWriteFallback(false);
        if (!file_->open(QIODevice::WriteOnly)) {
            // The message is built before Fail runs, which matters because Fail destroys the file
            // object.
            Fail(ErrorKind::File, "cannot write " + request_.saveTo.string() + ": " + Describe(file_->errorString()));
            return false;
        }
        if (request_.sha256) digest_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    }
    if (file_->write(data) != data.size()) {
        Fail(ErrorKind::File, "cannot write " + request_.saveTo.string() + ": " + Describe(file_->errorString()));
        return false;
    }
    // Piece by piece as it arrives, so a large file is never read back whole afterwards.
    if (digest_) digest_->addData(data);
    return true;
}

// Returns true on every path: either the transfer has failed or the next hop is under way, so the
// caller must stop handling the old reply.
bool Transfer::Redirect(int status) {
    // A relative Location is resolved against the current address: from /a/b, "c" leads to /a/c.
    const QUrl target = reply_->url().resolved(QUrl::fromEncoded(reply_->rawHeader("Location")));
    if (!target.isValid() || !IsWebScheme(target) || target.host().isEmpty()) {
        Fail(ErrorKind::Redirect, "redirect to an unusable address from " + request_.url);
        return true;
    }
    // Counted before the comparison: with a limit of 10 the eleventh redirect fails, and with 0
    // the first one does.
    if (++redirects_ > request_.maxRedirects) {
        Fail(ErrorKind::Redirect, "too many redirects from " + request_.url);
        return true;
    }
    if (hop_.url.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http")) {
        Fail(ErrorKind::Redirect, "refused a redirect from HTTPS to plain HTTP: " + target.toString().toStdString());
        return true;
    }
    // Copied from the last hop, not from the original request, so credentials dropped on the way
    // stay dropped even if a later redirect leads back to the first server.
    Hop next = hop_;
    next.url = target;
    // A 303 turns everything but HEAD into GET, and a 301 or 302 does so for POST alone. After a
    // 307 or 308 the method and body are repeated unchanged. The headers that describe a body go
    // with it.
    const bool toGet =
        (status == 303 && hop_.method != "HEAD") || ((status == 301 || status == 302) && hop_.method == "POST");
    if (toGet) {
        next.method = "GET";
        next.body.clear();
        next.headers.Remove("Content-Type");
        next.headers.Remove("Content-Length");
    }
    if (!SameOrigin(hop_.url, target)) {
        // Credentials were meant for the first server only.
        next.headers.Remove("Authorization");
        next.headers.Remove("Proxy-Authorization");
        next.headers.Remove("Cookie");
    }
    // The old reply is cut off before StartHop overwrites reply_; otherwise its signals would be
    // taken for those of the new one.
    Detach();
    StartHop(std::move(next));
    return true;
}

void Transfer::OnFinished() {
    QNetworkReply* reply = reply_;
    // The last bytes may not have been announced by readyRead. They are stored under the same
    // limits, but raise no progress signal.
    const QByteArray rest = reply->readAll();
    if (!rest.isEmpty() && !discard_) {
        received_ += rest.size();
        if (toFile_) {
            if (!WriteToFile(rest)) return;
        } else if (static_cast<int64_t>(response_->body.size()) + rest.size() > request_.maxBodyBytes) {
            Fail(ErrorKind::TooLarge,
                 "the reply is larger than " + std::to_string(request_.maxBodyBytes) + " bytes: " + request_.url);
            return;
        } else {
            response_->body.append(rest.constData(), static_cast<size_t>(rest.size()));
        }
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Followed only when the redirect reply itself arrived without error; otherwise the error is
    // reported below.
    if (discard_ && reply->error() == QNetworkReply::NoError && Redirect(status)) return;

    Response& response = *response_;
    response.status = status;
    response.url = reply->url().toString().toStdString();
    response.headers = {};
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.Add(name.toStdString(), value.toStdString());

    const auto error = reply->error();
    if (error != QNetworkReply::NoError) {
        response.error = Classify(error, status);
        response.errorText = error == QNetworkReply::ContentReSendError
                                 ? "the connection closed after the request went out: " + request_.url
                                 : Describe(reply->errorString());
    } else if (total_ >= 0 && received_ != total_ && !discard_ &&
               response.headers.Get("Content-Encoding").value_or("identity") == "identity") {
        // Qt reported no error, but the count disagrees: 900 bytes of an announced 1000 is a
        // failure. Encoded bodies are exempt because their decoded size differs from the announced
        // one.
        response.error = ErrorKind::Incomplete;
        response.errorText = "the reply ended after " + std::to_string(received_) + " of " + std::to_string(total_) +
                             " bytes: " + request_.url;
    }
    if (response.Ok() && toFile_ == false && !request_.saveTo.empty() && status >= 200 && status < 300) {
        toFile_ = true;  // an empty body still makes an (empty) file
        if (!WriteToFile({})) return;
    }
    if (response.Ok() && toFile_ && !file_->commit()) {
        response.error = ErrorKind::File;
        response.errorText = "cannot write " + request_.saveTo.string() + ": " + Describe(file_->errorString());
    }
    // Set only on success, so a digest in the response belongs to a body that was kept.
    if (response.Ok() && digest_) response.sha256 = digest_->result().toHex().toStdString();
    // After a failure this discards the temporary file and leaves an earlier file of that name as
    // it was.
    file_.reset();
    digest_.reset();
    Detach();
    Finish();
}

// The first outcome stands: once done, later failures are ignored and waiters are not woken twice.
// The status and headers are copied before Detach lets go of the reply, so a TooLarge failure
// still shows, for example, status 200.
void Transfer::Fail(ErrorKind kind, std::string text) {
    if (done_) return;
    Response& response = *response_;
    if (reply_) {
        response.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means no reply line has arrived, so there are no headers to copy.
        if (response.status != 0) {
            response.headers = {};
            for (const auto& [name, value] : reply_->rawHeaderPairs()) {
                response.headers.Add(name.toStdString(), value.toStdString());
            }
        }
    }
    response.error = kind;
    response.errorText = std::move(text);
    Detach();
    file_.reset();
    Finish();
}

// Lets go of the current reply. abort() can emit finished before it returns, so reply_ is cleared
// and the signals are cut first; otherwise OnFinished would run in the middle of a failure.
// Deletion is deferred because this may be running inside one of the reply's own signals. With no
// reply left, a call only stops the timer.
void Transfer::Detach() {
    if (timer_) timer_->stop();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        QObject::disconnect(reply, nullptr, context_.get(), nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void Transfer::Finish() {
    if (timer_) timer_->stop();
    // Counts the last hop alone, since StartHop sets the counter to zero.
    response_->received = received_;
    // Set before any waiter resumes, so one that asks for Completion again gets a resolved future
    // instead of joining a list nobody will visit.
    done_ = true;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    // Resuming a waiter may destroy this transfer; only locals are touched from here on.
    for (auto& waiter : waiters) waiter.Resolve();
}

}  // namespace Platform::Net
