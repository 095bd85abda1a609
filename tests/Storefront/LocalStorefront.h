#pragma once
// The local storefront (tools/storefront) on a free loopback port, started once for
// a test suite, with the small calls the tests make to its controls, and a client
// world for each test: a data folder with stored preferences, a clock that only the
// test steps, and the storefront client installed against the server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Core/Clock.h"
#include "Core/File.h"
#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Net/Client.h"
#include "Platform/Storage/Keyring.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Apis/Request.h"
#include "Storefront/MobileRequest.h"
#include "Support/TestFolder.h"

namespace StorefrontTests {

namespace fs = std::filesystem;
using Core::Json;

/// Runs the event loop until `done` holds; false after a bound that only a broken test reaches.
inline bool RunUntil(const std::function<bool()>& done) {
    QDeadlineTimer limit(20'000);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

inline std::string SourceRoot() {
    const char* root = std::getenv("QUILLO_SOURCE_DIR");
    return root && *root ? root : QUILLO_SOURCE_ROOT;
}

class Server {
public:
    Server() : data_(fs::temp_directory_path() / ("quillo-storefront-server-" + std::to_string(::getpid()))) {
        fs::remove_all(data_);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", "/usr/share/nodejs");
        // Sanitized window tests preload the sanitizer runtime; the server is not ours to check.
        environment.remove("LD_PRELOAD");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("node", {QString::fromStdString(SourceRoot() + "/tools/storefront/server.js"), "--port", "0",
                                "--data", QString::fromStdString(data_.string()), "--exit-with-stdin"});
        std::string line;
        while (line.find('\n') == std::string::npos && process_.waitForReadyRead(30'000)) {
            line += process_.readAllStandardOutput().toStdString();
        }
        const auto at = line.find("http://");
        if (at == std::string::npos) throw std::runtime_error("the local storefront did not start: " + line);
        base_ = line.substr(at, line.find_first_of("\r\n", at) - at);
    }
    ~Server() {
        process_.terminate();
        process_.waitForFinished(10'000);
        fs::remove_all(data_);
    }

    const std::string& Base() const { return base_; }
    /// The folder where the server keeps its state ("storefront.json").
    const fs::path& Data() const { return data_; }

    Render::Apis::StorefrontSettings Settings() const {
        Render::Apis::StorefrontSettings settings;
        settings.endpoints.main = base_ + "/graphql";
        for (int n = 1; n <= 5; ++n)
            settings.endpoints.fallbacks.push_back(base_ + "/edge" + std::to_string(n) + "/graphql");
        settings.webDomain = "shop.quillo.test";
        settings.devDomain = "dev.quillo.test";
        settings.countryListUrl = base_ + "/cdn/static/json/restcountries.v2.all.json";
        return settings;
    }

    /// Posts to a control of the server ("fault", "user", "clock") and yields its answer;
    /// DELETE when `body` is null, GET when it is discarded.
    Json Control(const std::string& what, const Json& body, const char* method = "POST") {
        Platform::Net::Request request;
        request.method = method;
        request.url = base_ + "/__control/" + what;
        if (!body.is_null()) request.body = body.dump();
        request.headers.Set("Content-Type", "application/json");
        auto task = http_.Send(std::move(request));
        if (!RunUntil([&] { return task.Done(); })) throw std::runtime_error("the control did not answer");
        return Json::parse(task.Result().body);
    }
    void ClearFaults() { Control("fault", nullptr, "DELETE"); }
    void Fault(const Json& fault) { Control("fault", fault); }
    int Stalled() { return Control("fault", nullptr, "GET")["stalled"].get<int>(); }

private:
    fs::path data_;
    QProcess process_;
    std::string base_;
    Platform::Net::Client http_;
};

class StorefrontTest : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new Server(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        server_->ClearFaults();
        dir_ = Testing::TestFolder("quillo-storefront-");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        keyring_ = std::make_unique<Platform::Storage::Keyring>("quillo-test." + dir_.filename().string());
        preferences_ = std::make_unique<Platform::Storage::Preferences>(dir_, *keyring_);
        Render::Apis::EnginePlatform::platform.clear();
        Render::Apis::MobileRequest::Install(server_->Settings(), Services());
    }
    void TearDown() override {
        // Before the services they were given go.
        Render::Apis::MobileRequest::Uninstall();
        Render::Apis::Request::Uninstall();
        server_->ClearFaults();
        preferences_.reset();
        fs::remove_all(dir_);
    }

    Render::Apis::Services Services() {
        return {&http_, preferences_.get(), &clock_, [this] { return unixNow_; }};
    }

    template <class T>
    decltype(auto) Await(Core::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.Done(); })) << "the request never finished";
        return task.Result();
    }
    template <class T>
    decltype(auto) Await(Core::Task<T>&& task) {
        return Await(task);
    }

    /// A new account with a confirmed address, signed in through the client, so that no
    /// verification mail is left running; its address is unique to the test.
    Json SignUp(const std::string& name = "reader") {
        email_ = name + "." + dir_.filename().string() + "@example.com";
        for (auto& c : email_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        server_->Control("user", {{"email", email_}, {"password", password_}, {"verified", true}});
        return Await(Render::Apis::MobileRequest::FirebaseLogin(email_, password_, "en-US"));
    }

    /// True when some file under the client's data folder holds `needle`.
    bool AnyFileHolds(const std::string& needle) const {
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            if (entry.is_regular_file() &&
                Core::ReadFile(entry.path()).value_or("").find(needle) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static inline Server* server_ = nullptr;
    fs::path dir_;
    Core::Clock clock_;
    Platform::Net::Client http_;
    int64_t unixNow_ = 1'800'000'000;
    std::string email_;
    std::string password_ = "quill-and-ink-42";
    std::unique_ptr<Platform::Storage::Keyring> keyring_;
    std::unique_ptr<Platform::Storage::Preferences> preferences_;
};

}  // namespace StorefrontTests
