/*
 * Sends requests through a Client to small HTTP servers inside the test process and checks both
 * ends of the exchange. A test gives its server a handler that picks the answer for a request,
 * then compares the client's Response with what the server recorded: the requests it saw and the
 * connections the client closed. The servers work from the event loop, so nothing reaches them
 * until RunUntil or processEvents turns it. That is why waits are written as conditions, and why a
 * check that something did not happen first turns the loop a few times.
 */
#include "Platform/Net/Client.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QCoreApplication>
#include <unistd.h>

#include "Core/File.h"
#include "HttpServer.h"
#include "LoopbackCertificate.h"

namespace {

using Platform::Net::Client;
using Platform::Net::ErrorKind;
using Platform::Net::Request;
using Platform::Net::Response;
using Testing::Answer;
using Testing::HttpServer;
using Testing::RunUntil;
using Testing::SeenRequest;
namespace fs = std::filesystem;

// Sends one request and turns the event loop until its task is done. The check is an EXPECT
// because an ASSERT returns without a value and so cannot stand in a function that gives one back.
Response Send(Client& client, Request request) {
    auto task = client.Send(std::move(request));
    EXPECT_TRUE(RunUntil([&] { return task.Done(); }));
    return task.Result();
}

Request Get(std::string url) {
    Request request;
    request.url = std::move(url);
    return request;
}

// A folder that exists as long as the object does. The process id keeps test processes running
// side by side apart, and the counter keeps folders within one process apart.
class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / ("quillo-net-" + std::to_string(::getpid()) + "-" + Next())) {
        fs::create_directories(path_);
    }
    // Removes whatever the test left inside as well, so files need no cleaning up of their own.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    // Lists the top level only: a file in a folder below appears as that folder's name. The order
    // is whatever the file system gives.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        return names;
    }

private:
    static std::string Next() {
        static int n = 0;
        return std::to_string(++n);
    }
    fs::path path_;
};

TEST(HttpClient, SendsMethodHeadersAndRawBodyAndReadsTheWholeReply) {
    HttpServer server;
    server.Handle([](const SeenRequest&) {
        Answer answer = Answer::Status(201, "made");
        answer.headers.Set("X-Reply", "yes");
        return answer;
    });
    Client client;
    Request request = Get(server.Url("/items?id=1"));
    request.method = "PUT";
    request.headers.Set("Content-Type", "application/octet-stream");
    // The length is given because the body starts with a NUL, at which a plain C string would end.
    // The 5 bytes are NUL, 1, 'r', 'a' and 'w'; the hex escape stops at 'r', which is no hex
    // digit.
    request.body = std::string("\0\x01raw", 5);

    const Response response = Send(client, request);

    ASSERT_EQ(server.Requests().size(), 1u);
    const SeenRequest& seen = server.Requests()[0];
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.path, "/items?id=1");
    // Set as "Content-Type" and looked up in lower case: header names are compared without regard
    // to case.
    EXPECT_EQ(seen.headers.Get("content-type"), "application/octet-stream");
    EXPECT_EQ(seen.body, request.body);
    EXPECT_TRUE(response.Ok()) << response.errorText;
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.headers.Get("x-reply"), "yes");
    EXPECT_EQ(response.body, "made");
}

TEST(HttpClient, AnErrorStatusFailsButKeepsTheReplyToRead) {
    struct Row {
        int status;
        ErrorKind error;
    };
    for (const Row row : {Row{200, ErrorKind::None}, Row{400, ErrorKind::Http}, Row{401, ErrorKind::Http},
                          Row{404, ErrorKind::Http}, Row{500, ErrorKind::Http}}) {
        HttpServer server;
        server.Handle([&](const SeenRequest&) { return Answer::Status(row.status, R"({"code":1})"); });
        Client client;
        const Response response = Send(client, Get(server.Url("/graphql")));
        EXPECT_EQ(response.error, row.error) << row.status;
        EXPECT_EQ(response.status, row.status);
        EXPECT_EQ(response.body, R"({"code":1})") << row.status;
        // The text is empty exactly when there is no error, so a caller can show it for any
        // failure.
        EXPECT_EQ(response.errorText.empty(), row.error == ErrorKind::None) << response.errorText;
    }
}

TEST(HttpClient, FailuresWithoutAReplyHaveStatusZero) {
    HttpServer server;
    // Two ways to get no reply: a stalled request stays open unanswered, a dropped one has its
    // connection cut.
    server.Handle([](const SeenRequest& seen) { return seen.path == "/stall" ? Answer::Stall() : Answer::Drop(); });
    Client client;

    Request stalled = Get(server.Url("/stall"));
    stalled.timeoutSeconds = 0.2;
    const Response timedOut = Send(client, stalled);
    EXPECT_EQ(timedOut.error, ErrorKind::Timeout);
    EXPECT_EQ(timedOut.status, 0);
    // Reporting the timeout is not enough, the connection has to be closed too. The server never
    // closes a stalled one itself, so this count can only come from the client.
    EXPECT_TRUE(RunUntil([&] { return server.ClosedByClient() == 1; })) << "the stalled request was not aborted";

    const Response dropped = Send(client, Get(server.Url("/drop")));
    EXPECT_EQ(dropped.error, ErrorKind::Connection);
    EXPECT_EQ(dropped.status, 0);
}

TEST(HttpClient, UnusableRequestsAreRefusedBeforeAnythingIsSent) {
    HttpServer server;
    server.Handle([](const SeenRequest&) { return Answer::Status(200); });
    Client client;
    struct Row {
        const char* what;
        std::string url;
        std::string method;
        std::string header;
        std::string value;
    };
    // Each row has one fault and is otherwise usable. Where the address is not the fault it is the
    // server's own, so a request let through by mistake would be recorded there.
    const Row rows[] = {
        {"other scheme", "ftp://127.0.0.1/file", "GET", "X-A", "1"},
        {"no host", "http:///path", "GET", "X-A", "1"},
        {"not a URL", "not a url", "GET", "X-A", "1"},
        {"method with a space", server.Url("/"), "GET /x", "X-A", "1"},
        {"line break in a value", server.Url("/"), "GET", "Referer", "a\r\nX-Injected: 1"},
        {"NUL in a value", server.Url("/"), "GET", "Referer", std::string("a\0b", 3)},
        {"colon in a name", server.Url("/"), "GET", "X-A: b", "1"},
    };
    for (const Row& row : rows) {
        Request request = Get(row.url);
        request.method = row.method;
        request.headers.Set(row.header, row.value);
        auto transfer = client.Start(request);
        // Checked before the event loop turns again: the refusal must be ready when Start returns.
        EXPECT_TRUE(transfer->Done()) << row.what;
        EXPECT_EQ(transfer->Result().error, ErrorKind::Invalid) << row.what;
    }
    // Gives a request that was sent after all the chance to arrive before the list is found empty.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, ABodyBeyondTheLimitFails) {
    HttpServer server;
    server.Handle([](const SeenRequest&) { return Answer::Status(200, std::string(1000, 'x')); });
    Client client;
    Request request = Get(server.Url("/big"));
    request.maxBodyBytes = 100;
    const Response response = Send(client, request);
    EXPECT_EQ(response.error, ErrorKind::TooLarge);
    // Part of the body may be kept, but never more than the limit.
    EXPECT_TRUE(response.body.size() <= 100);
}

TEST(HttpClient, DestroyingTheAwaitingTaskAbortsTheTransferAndNeverResumes) {
    HttpServer server;
    server.Handle([](const SeenRequest&) { return Answer::Stall(); });
    Client client;
    bool resumed = false;
    // The lambda needs its own variable that outlives the task: a coroutine reaches its captures
    // through the lambda object, so calling a temporary one would leave them dangling.
    auto waiting = [&]() -> Core::Task<void> {
        co_await client.Send(Get(server.Url("/slow")));
        resumed = true;
    };
    {
        auto task = waiting();
        // Waits until the request has reached the server, so that the closing brace destroys the
        // task in the middle of a transfer and not before it began.
        ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 1; }));
    }
    // The client's hanging up shows that the transfer was aborted. Turning the loop here also
    // gives a wrong resumption the time to happen.
    EXPECT_TRUE(RunUntil([&] { return server.ClosedByClient() == 1; }));
    EXPECT_FALSE(resumed);
}

TEST(HttpClient, ADestroyedTransferCallsNoHandler) {
    HttpServer server;
    // Announces 4000 bytes, sends 1000 and closes, so after the first progress notice there is
    // still the broken end to report, to a transfer that is gone by then.
    server.Handle([](const SeenRequest&) { return Answer::CutShort(std::string(4000, 'a'), 1000); });
    Client client;
    auto transfer = client.Start(Get(server.Url("/file")));
    int calls = 0;
    auto connection = transfer->Progress().Connect([&](int64_t, int64_t) {
        ++calls;
        transfer.reset();  // a listener may drop the transfer from inside its own notice
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_FALSE(transfer);
    // Lets the events still waiting be delivered; one that reached the handler would raise the
    // count above 1.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, DownloadsToAFileThatAppearsOnlyWhole) {
    const std::string body(300'000, 'p');
    HttpServer server;
    server.Handle([&](const SeenRequest& seen) {
        if (seen.path == "/whole") return Answer::Status(200, body);
        if (seen.path == "/missing") return Answer::Status(404, "no such package");
        // Any other path, here "/cut", announces 300,000 bytes and closes after 100,000.
        return Answer::CutShort(body, 100'000);
    });
    Client client;
    TempFolder folder;
    // The "packages" folder does not exist yet; the download has to make it.
    const fs::path target = folder.Path() / "packages" / "12.ab";

    Request cut = Get(server.Url("/cut"));
    cut.saveTo = target;
    const Response cutShort = Send(client, cut);
    EXPECT_EQ(cutShort.error, ErrorKind::Incomplete) << cutShort.errorText;
    // The first third did arrive, but nothing may stand under the final name until all of it has.
    EXPECT_FALSE(fs::exists(target));

    Request whole = Get(server.Url("/whole"));
    whole.saveTo = target;
    auto transfer = client.Start(whole);
    std::vector<std::pair<int64_t, int64_t>> progress;
    auto connection =
        transfer->Progress().Connect([&](int64_t got, int64_t total) { progress.emplace_back(got, total); });
    auto waited = transfer->Wait();
    ASSERT_TRUE(RunUntil([&] { return waited.Done(); }));
    EXPECT_TRUE(waited.Result().Ok());
    // Asked for after the end, this task has no event left to wait for, so it must be done as soon
    // as it is made.
    auto late = transfer->Wait();
    ASSERT_TRUE(late.Done()) << "a finished transfer is awaited at once";
    EXPECT_EQ(late.Result().received, static_cast<int64_t>(body.size()));
    ASSERT_TRUE(transfer->Result().Ok()) << transfer->Result().errorText;
    EXPECT_EQ(Core::ReadFile(target), body);
    // The bytes went to the file and are not held in memory as well; received still counts them.
    EXPECT_TRUE(transfer->Result().body.empty());
    EXPECT_EQ(transfer->Result().received, static_cast<int64_t>(body.size()));
    ASSERT_FALSE(progress.empty());
    // The last notice reports everything: 300,000 of 300,000.
    EXPECT_EQ(progress.back(), std::make_pair(static_cast<int64_t>(body.size()), static_cast<int64_t>(body.size())));
    EXPECT_EQ(transfer->Fraction(), 1.0);

    // Neither a cut nor an error reply touches the package already there.
    for (const char* path : {"/cut", "/missing"}) {
        Request again = Get(server.Url(path));
        again.saveTo = target;
        const Response failed = Send(client, again);
        EXPECT_FALSE(failed.Ok()) << path;
        EXPECT_EQ(Core::ReadFile(target), body) << path;
    }
    // Looks for leftovers on both levels: after two cut downloads and one error reply, no partial
    // file may remain beside the package or its folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"packages"});
    std::vector<std::string> inside;
    for (const auto& entry : fs::directory_iterator(target.parent_path())) inside.push_back(entry.path().filename());
    EXPECT_EQ(inside, std::vector<std::string>{"12.ab"});
}

TEST(HttpClient, ASavedBodyCarriesItsDigestWhenAskedForOne) {
    const std::string body(300'000, 'p');
    HttpServer server;
    server.Handle([&](const SeenRequest& seen) {
        if (seen.path != "/moved") return Answer::Status(200, body);
        // A redirect that carries text of its own. Had it gone into the file, both the contents
        // and the digest would be off.
        Answer moved = Answer::Redirect(302, "/whole");
        moved.body = "this page has moved";
        return moved;
    });
    Client client;
    TempFolder folder;
    // The redirect's own body is no part of the file, nor of its digest.
    Request request = Get(server.Url("/moved"));
    request.saveTo = folder.Path() / "12.ab";
    request.sha256 = true;
    const Response saved = Send(client, request);
    ASSERT_TRUE(saved.Ok()) << saved.errorText;
    EXPECT_EQ(saved.sha256, "3c54fde5f6182f610e8a6d0dbcf58a900fc7fd17ec3178d8e30d709dcbc434b5");

    // The same request is sent again with only the digest turned off, saving over the file already
    // there.
    request.sha256 = false;
    EXPECT_EQ(Send(client, request).sha256, "") << "worked out only when asked for";
}

TEST(HttpClient, RedirectsKeepCredentialsOnlyForTheSameServer) {
    struct Row {
        int status;
        const char* method;
        bool otherHost;
        const char* seenMethod;
        bool bodyKept;
    };
    // The rows follow the HTTP rules: 301 turns a POST into a GET without a body, 303 does so for
    // a PUT, 307 and 308 repeat method and body unchanged, and a GET after 302 stays as it was.
    const Row rows[] = {
        {302, "GET", false, "GET", true},  {302, "GET", true, "GET", true},   {301, "POST", true, "GET", false},
        {303, "PUT", false, "GET", false}, {307, "POST", true, "POST", true}, {308, "POST", false, "POST", true},
    };
    for (const Row& row : rows) {
        HttpServer first("127.0.0.1");
        // A second loopback address gives the redirect a different host to lead to.
        HttpServer second("127.0.0.2");
        HttpServer& target = row.otherHost ? second : first;
        first.Handle([&](const SeenRequest& seen) {
            if (seen.path == "/end") return Answer::Status(200, "arrived");
            return Answer::Redirect(row.status, target.Url("/end"));
        });
        second.Handle([](const SeenRequest&) { return Answer::Status(200, "arrived"); });
        Client client;
        Request request = Get(first.Url("/start"));
        request.method = row.method;
        request.body = "payload";
        // Two headers that carry credentials and, below, one that does not: the last must arrive
        // in every row, the first two only where the host stays the same.
        request.headers.Set("Authorization", "Bearer secret");
        request.headers.Set("Cookie", "session=1");
        request.headers.Set("X-Trace", "kept");

        const Response response = Send(client, request);

        const std::string where = std::to_string(row.status) + " " + row.method;
        ASSERT_TRUE(response.Ok()) << where << ": " << response.errorText;
        EXPECT_EQ(response.body, "arrived");
        EXPECT_EQ(response.url, target.Url("/end"));
        ASSERT_FALSE(target.Requests().empty()) << where;
        // The last request is the one to look at: when the redirect stays on the first server, its
        // list also holds "/start".
        const SeenRequest& seen = target.Requests().back();
        EXPECT_EQ(seen.path, "/end");
        EXPECT_EQ(seen.method, row.seenMethod) << where;
        EXPECT_EQ(seen.body, row.bodyKept ? "payload" : "") << where;
        EXPECT_EQ(seen.headers.Get("X-Trace"), "kept") << where;
        EXPECT_EQ(seen.headers.Has("Authorization"), !row.otherHost) << where;
        EXPECT_EQ(seen.headers.Has("Cookie"), !row.otherHost) << where;
    }
}

TEST(HttpClient, EndlessRedirectsFail) {
    HttpServer server;
    server.Handle([&](const SeenRequest&) { return Answer::Redirect(302, "/again"); });
    Client client;
    Request request = Get(server.Url("/again"));
    request.maxRedirects = 3;
    const Response response = Send(client, request);
    EXPECT_EQ(response.error, ErrorKind::Redirect);
    // The first request and the three redirects allowed make four; the fourth reply redirects
    // again and is not followed.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST(HttpClient, VerifiesCertificatesAndTrustsAddedOnes) {
    HttpServer secure("127.0.0.1", Testing::LoopbackServerTls());
    HttpServer plain;
    secure.Handle([&](const SeenRequest& seen) {
        if (seen.path == "/down") return Answer::Redirect(302, plain.Url("/plain"));
        return Answer::Status(200, "secret page");
    });
    plain.Handle([](const SeenRequest&) { return Answer::Status(200, "plain page"); });

    Client client;
    const Response untrusted = Send(client, Get(secure.Url("/")));
    EXPECT_EQ(untrusted.error, ErrorKind::Tls) << untrusted.errorText;
    // Nothing of the page may get through when the certificate is refused.
    EXPECT_TRUE(untrusted.body.empty());

    // Input that holds no certificate, or a file that cannot be read, throws at once instead of
    // showing up later as a failed connection.
    EXPECT_THROW(client.Trust("not a certificate"), std::invalid_argument);
    EXPECT_THROW(client.TrustFile("/nonexistent/extra.pem"), std::invalid_argument);
    // The very certificate the server presents, so the same request that failed above now
    // succeeds.
    client.Trust(Testing::kLoopbackCertificate);
    const Response trusted = Send(client, Get(secure.Url("/")));
    EXPECT_TRUE(trusted.Ok()) << trusted.errorText;
    EXPECT_EQ(trusted.body, "secret page");

    const Response downgraded = Send(client, Get(secure.Url("/down")));
    EXPECT_EQ(downgraded.error, ErrorKind::Redirect);
    // The redirect leads from https to plain http. It has to be refused before the plain server is
    // contacted, not merely reported afterwards.
    EXPECT_TRUE(plain.Requests().empty());

    // Trust is per client: a fresh one still refuses the certificate.
    Client other;
    EXPECT_EQ(Send(other, Get(secure.Url("/"))).error, ErrorKind::Tls);
}

}  // namespace
