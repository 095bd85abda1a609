/*
 * Runs keyring reads, writes and removals as QtKeychain jobs that coroutines can await. The three
 * public calls go through Run, which reports errors as data; each caller then decides whether an
 * error is a missing entry or a failure. A failure clears available_, after which every call
 * throws before a job is created.
 */
#include "Platform/Storage/Keyring.h"

#include <memory>

#include <qt6keychain/keychain.h>

#include "Core/Log.h"

namespace Platform::Storage {

// A copy of what a finished job reports, so that nothing needs the job once it has deleted itself.
struct Keyring::Outcome {
    QKeychain::Error error = QKeychain::NoError;
    std::string message;
    std::string secret;
};

Keyring::Keyring(std::string service) : service_(std::move(service)) {}

Core::Task<Keyring::Outcome> Keyring::Run(Op op, std::string key, std::string secret) {
    const QString service = QString::fromStdString(service_);
    QKeychain::Job* job = nullptr;
    switch (op) {
        case Op::Read:
            job = new QKeychain::ReadPasswordJob(service);
            break;
        case Op::Write: {
            auto* write = new QKeychain::WritePasswordJob(service);
            // Stored as binary data and read back the same way, so the bytes need not be valid
            // text.
            write->setBinaryData(QByteArray::fromStdString(secret));
            job = write;
            break;
        }
        case Op::Remove:
            job = new QKeychain::DeletePasswordJob(service);
            break;
    }
    // Never let the library fall back to a plain settings file.
    job->setInsecureFallback(false);
    // The job deletes itself after it has finished, which is why the raw pointer is never freed
    // here.
    job->setAutoDelete(true);
    job->setKey(QString::fromStdString(key));

    // The job outlives this coroutine when the caller gives up on it; the promise
    // then settles with nobody waiting.
    auto promise = std::make_shared<Core::Promise<Outcome>>();
    auto future = promise->GetFuture();
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, op](QKeychain::Job* done) {
        Outcome outcome{done->error(), done->errorString().toStdString(), {}};
        // Only a read job has data to fetch, so the operation must be checked before the cast.
        if (op == Op::Read && outcome.error == QKeychain::NoError) {
            outcome.secret = static_cast<QKeychain::ReadPasswordJob*>(done)->binaryData().toStdString();
        }
        promise->Resolve(std::move(outcome));
    });
    job->start();
    co_return co_await future;
}

// Several jobs may be under way when the first one fails. The later failures find available_
// already false and throw without a second warning.
void Keyring::MarkUnavailable(const std::string& reason) {
    if (available_) {
        available_ = false;
        Core::Log::Warning("no system keyring (" + reason + "); secrets are kept for this run only");
    }
    throw KeyringError("no system keyring: " + reason);
}

void Keyring::ThrowIfUnavailable() const {
    if (!available_) throw KeyringError("no system keyring");
}

Core::Task<std::optional<std::string>> Keyring::Read(std::string key) {
    ThrowIfUnavailable();
    Outcome outcome = co_await Run(Op::Read, std::move(key), {});
    // Must be tested before the general error check, or asking for a name that was never stored
    // would switch the keyring off for the run.
    if (outcome.error == QKeychain::EntryNotFound) co_return std::nullopt;
    if (outcome.error != QKeychain::NoError) MarkUnavailable(outcome.message);
    co_return std::move(outcome.secret);
}

Core::Task<void> Keyring::Write(std::string key, std::string secret) {
    ThrowIfUnavailable();
    Outcome outcome = co_await Run(Op::Write, std::move(key), std::move(secret));
    if (outcome.error != QKeychain::NoError) MarkUnavailable(outcome.message);
}

Core::Task<void> Keyring::Remove(std::string key) {
    ThrowIfUnavailable();
    Outcome outcome = co_await Run(Op::Remove, std::move(key), {});
    // The entry is gone either way, so this must not reach MarkUnavailable.
    if (outcome.error == QKeychain::EntryNotFound) co_return;
    if (outcome.error != QKeychain::NoError) MarkUnavailable(outcome.message);
}

}  // namespace Platform::Storage
