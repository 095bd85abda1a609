#pragma once
// A client's world in a test: a data folder with stored preferences, a clock that
// only the test steps, an HTTP client, and a loopback server whose paths stand for
// the main endpoint ("/graphql") and the five fallbacks ("/edgeN/graphql").
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Clock.h"
#include "Core/Task.h"
#include "HttpServer.h"
#include "Platform/Net/Client.h"
#include "Platform/Storage/Keyring.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Apis/Services.h"
#include "Support/TestFolder.h"

namespace ApiTests {

namespace fs = std::filesystem;

class ApiFixture : public testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::TestFolder("quillo-apis-");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        keyring_ = std::make_unique<Platform::Storage::Keyring>("quillo-test." + dir_.filename().string());
        preferences_ = std::make_unique<Platform::Storage::Preferences>(dir_, *keyring_);
        Render::Apis::EnginePlatform::platform.clear();
    }
    void TearDown() override {
        Render::Apis::EnginePlatform::platform.clear();
        preferences_.reset();
        fs::remove_all(dir_);
    }

    Render::Apis::Services MakeServices() {
        return {&http_, preferences_.get(), &clock_, [this] { return unixNow_; }};
    }
    Render::Apis::Endpoints MakeEndpoints() const {
        Render::Apis::Endpoints endpoints{server_.Url("/graphql"), {}};
        for (int n = 1; n <= 5; ++n)
            endpoints.fallbacks.push_back(server_.Url("/edge" + std::to_string(n) + "/graphql"));
        return endpoints;
    }

    /// Runs the event loop until the task is done and yields its result (rethrowing its error).
    template <class T>
    decltype(auto) Await(Core::Task<T>& task) {
        EXPECT_TRUE(Testing::RunUntil([&] { return task.Done(); })) << "the request never finished";
        return task.Result();
    }
    template <class T>
    decltype(auto) Await(Core::Task<T>&& task) {
        return Await(task);
    }

    fs::path dir_;
    Core::Clock clock_;
    Platform::Net::Client http_;
    Testing::HttpServer server_;
    int64_t unixNow_ = 1'800'000'000;
    std::unique_ptr<Platform::Storage::Keyring> keyring_;
    std::unique_ptr<Platform::Storage::Preferences> preferences_;
};

}  // namespace ApiTests
