#pragma once
// Shared pieces of the storage tests: a fresh data folder, running the Qt event
// loop until a task is done, and re-running this binary as a second process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <string>

#include "Core/File.h"
#include "Core/Task.h"
#include "Support/TestFolder.h"

namespace StorageTests {

namespace fs = std::filesystem;

/// Runs the event loop until `task` is done; the keyring answers through it.
/// The time limit only turns a hang into a failure.
template <class T>
decltype(auto) Await(Core::Task<T>&& task) {
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(30000);
    while (!task.Done() && guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(task.Done()) << "the task never finished";
    return task.Result();
}

class DataFolder : public testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::TestFolder("quillo-storage-");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Tests run side by side in one keyring; each keeps to its own service.
        service_ = "quillo-test." + dir_.filename().string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// True when some file under the data folder holds `needle`.
    bool AnyFileHolds(const std::string& needle) const {
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            if (!entry.is_regular_file()) continue;
            if (Core::ReadFile(entry.path()).value_or("").find(needle) != std::string::npos) return true;
        }
        return false;
    }

    /// Environment entries that hand this test's folder and keyring service to a child.
    QStringList ChildEnvironment() const {
        return {"QUILLO_CHILD_FOLDER=" + QString::fromStdString(dir_.string()),
                "QUILLO_CHILD_SERVICE=" + QString::fromStdString(service_)};
    }
    /// A D-Bus address where no bus listens: QtKeychain then finds no keyring.
    QString MissingBus() const {
        return "DBUS_SESSION_BUS_ADDRESS=unix:path=" + QString::fromStdString((dir_ / "no-bus").string());
    }

    fs::path dir_;
    std::string service_;
};

/// Runs the tests matching `filter` of this binary in a child process with `env`
/// added (and `unset` removed) and returns its exit code.
inline int RunChild(const std::string& filter, const QStringList& env, const QStringList& unset = {}) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& name : unset) environment.remove(name);
    for (const auto& entry : env) {
        const auto at = entry.indexOf('=');
        environment.insert(entry.left(at), entry.mid(at + 1));
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {QString::fromStdString("--gtest_filter=" + filter)});
    if (!child.waitForFinished(60000)) return -1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

/// The value of an environment variable that marks a child run, or "" in a normal run.
inline std::string ChildArgument(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace StorageTests
