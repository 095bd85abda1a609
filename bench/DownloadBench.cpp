// A package download of 1 GB from a loopback server: how fast it goes, and how
// much the process's peak resident memory grows while it runs. The server is a
// child process, so only the downloading side is measured.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "Platform/Device/Folders.h"
#include "Storefront/Download.h"

namespace {

constexpr int64_t kPackageBytes = int64_t{1} << 30;

// Answers every request on `listener` with kPackageBytes of body. Runs in the child.
[[noreturn]] void Serve(int listener) {
    std::vector<char> chunk(1 << 20, 'x');
    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                 std::to_string(kPackageBytes) + "\r\nConnection: close\r\n\r\n";
        bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size());
        for (int64_t left = kPackageBytes; open && left > 0;) {
            const size_t size = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(chunk.size())));
            const ssize_t sent = ::send(client, chunk.data(), size, MSG_NOSIGNAL);
            open = sent > 0;
            left -= sent;
        }
        ::close(client);
    }
}

struct Server {
    pid_t child = -1;
    int port = 0;

    Server() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
        child = ::fork();
        if (child == 0) Serve(listener);
        ::close(listener);
    }
    ~Server() {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
};

// Peak resident memory in kB since the last reset.
int64_t PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

int64_t ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_DownloadOneGigabyte(benchmark::State& state) {
    // The server forks before Qt starts any thread.
    static Server server;
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    std::string pattern = (std::filesystem::temp_directory_path() / "quillo-download-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    Platform::Device::SetDataFolder(folder);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/cdn/packages/12.ab";

    int64_t growth = 0;
    for (auto _ : state) {
        ResetPeak();
        const int64_t before = ResidentKb();
        auto task = Render::View::PackageDownloads::DownloadPackage(12, url, false, true);
        while (!task.Done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        task.Result();
        growth = std::max(growth, PeakResidentKb() - before);
    }
    state.counters["peak_rss_growth_MB"] = static_cast<double>(growth) / 1024.0;
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
    if (std::filesystem::file_size(folder / "AssetBundles" / "12.ab") != static_cast<uint64_t>(kPackageBytes)) {
        state.SkipWithError("the package is not whole");
    }
    Platform::Device::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DownloadOneGigabyte)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
