// A package download of 1 GB from a loopback server: how fast it goes (the check
// that it is an archive included), and how much the process's peak resident
// memory grows while it runs. The server is a child process, so only the
// downloading side is measured.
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
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "Platform/Device/Folders.h"
#include "Storefront/Download.h"

namespace {

constexpr int64_t kPackageBytes = int64_t{1} << 30;
// The checksum and the chunks that are sent both take this byte, so the two agree by construction.
constexpr char kFiller = 'x';

// The package is a ZIP archive, as a download must be to be installed: one stored entry
// of filler bytes, framed so that the whole archive is kPackageBytes long.
struct Archive {
    static constexpr std::string_view kName = "Assets/AssetBundleResources/filler.bin";
    std::string head;  // the local header
    uint32_t dataBytes = 0;
    std::string tail;  // the central directory and its end record

    // Both writers put the lowest byte first, as ZIP requires whatever the machine's own order:
    // 0x04034b50 goes out as 50 4b 03 04.
    static void Put16(std::string& out, uint16_t value) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
    }
    static void Put32(std::string& out, uint32_t value) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
    }
    // CRC-32 of `count` filler bytes, worked out through a table of 256 entries. The data is one
    // repeated byte, so it never has to exist in memory.
    static uint32_t FillerCrc(uint32_t count) {
        uint32_t table[256];
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        // ZIP's CRC-32 starts from all ones and is inverted at the end; a reader that checks the
        // entry would reject it without either step.
        uint32_t crc = 0xFFFFFFFFu;
        for (uint32_t i = 0; i < count; ++i) crc = table[(crc ^ static_cast<uint8_t>(kFiller)) & 0xFF] ^ (crc >> 8);
        return crc ^ 0xFFFFFFFFu;
    }

    Archive() {
        const auto name = static_cast<uint16_t>(kName.size());
        // What remains after the fixed parts: a local header of 30 bytes and a directory record of
        // 46, each followed by the name, and an end record of 22. With the name's 38 characters
        // that is 68 + 84 + 22 = 174, which leaves 1,073,741,650 bytes of filler.
        dataBytes = static_cast<uint32_t>(kPackageBytes - (30 + name) - (46 + name) - 22);
        const uint32_t crc = FillerCrc(dataBytes);
        // The local header and the directory record must say the same about the entry, so one
        // lambda writes these 24 bytes into both.
        const auto fields = [&](std::string& out) {  // from "version needed" to the name's length
            Put16(out, 20);
            Put16(out, 0);
            Put16(out, 0);  // stored
            Put16(out, 0);
            Put16(out, 0x21);  // 1980-01-01
            Put32(out, crc);
            Put32(out, dataBytes);
            Put32(out, dataBytes);
            Put16(out, name);
        };
        Put32(head, 0x04034b50);
        fields(head);
        Put16(head, 0);
        head += kName;
        Put32(tail, 0x02014b50);
        Put16(tail, 20);
        fields(tail);
        for (int i = 0; i < 4; ++i) Put16(tail, 0);  // extra, comment, disk, internal attributes
        Put32(tail, 0);                              // external attributes
        Put32(tail, 0);                              // the local header's offset
        tail += kName;
        // Taken before the end record is appended to the same string, so it counts the directory
        // alone: 84 bytes.
        const auto directory = static_cast<uint32_t>(tail.size());
        Put32(tail, 0x06054b50);
        Put16(tail, 0);
        Put16(tail, 0);
        Put16(tail, 1);
        Put16(tail, 1);
        Put32(tail, directory);
        // Where the directory starts, counted from the start of the archive: 68 + 1,073,741,650 =
        // 1,073,741,718. The remaining 84 + 22 bytes bring the total to exactly 1 GiB.
        Put32(tail, static_cast<uint32_t>(head.size()) + dataBytes);
        Put16(tail, 0);
    }
};

// One send may take only part of the data, so this goes on from where the last one stopped.
// MSG_NOSIGNAL turns a closed connection into a false result; otherwise SIGPIPE would end the
// server process.
bool SendAll(int client, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(client, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// Answers every request on `listener` with the archive. Runs in the child.
[[noreturn]] void Serve(int listener, const Archive& archive) {
    // The same 1 MiB block is sent again and again, so the child never holds the whole package.
    // The filler takes 1,023 full blocks and a last one of 1,048,402 bytes.
    std::vector<char> chunk(1 << 20, kFiller);
    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        // The request is read but not examined: whatever the path, the answer is the whole
        // package.
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        // The archive's local header travels with the HTTP header. Content-Length counts the
        // archive's three parts, not the HTTP header.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                 std::to_string(kPackageBytes) + "\r\nConnection: close\r\n\r\n" + archive.head;
        // Once a send fails, the rest of this answer is skipped and the server goes back to
        // accepting.
        bool open = SendAll(client, head.data(), head.size());
        for (int64_t left = archive.dataBytes; open && left > 0;) {
            const size_t size = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(chunk.size())));
            open = SendAll(client, chunk.data(), size);
            left -= static_cast<int64_t>(size);
        }
        if (open) SendAll(client, archive.tail.data(), archive.tail.size());
        ::close(client);
    }
}

struct Server {
    pid_t child = -1;
    int port = 0;

    // The address leaves the port at zero, so the system picks a free one and getsockname reads it
    // back. The socket listens before the fork, so a client can connect even if the child has not
    // reached accept yet.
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
        // Built before the fork, so the long checksum is done once, ahead of any timing, and the
        // child inherits the result.
        const Archive archive;
        child = ::fork();
        // Serve does not return, so the child never runs on into the parent's code.
        if (child == 0) Serve(listener, archive);
        ::close(listener);
    }
    // The child loops for ever and has to be ended by a signal; waiting for it then leaves no
    // zombie.
    ~Server() {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
};

// Peak resident memory in kB since the last reset.
int64_t PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number starts after the six characters of the label; atoll skips the blanks and
        // stops at the unit. If no such line is found, the result is 0.
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

// Resident memory in kB at this moment, the base that the peak is compared with.
int64_t ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

// On Linux, writing 5 here lowers VmHWM to the current resident size. The temporary stream closes
// at the end of the statement, so the reset has been written before the caller goes on.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_DownloadOneGigabyte(benchmark::State& state) {
    // The server forks before Qt starts any thread.
    static Server server;
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    // All are static because a process may have only one application object, even if this function
    // is entered again.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    // mkdtemp writes the chosen name over the X's, so it needs a buffer that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillo-download-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    Platform::Device::SetDataFolder(folder);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/cdn/packages/12.ab";

    int64_t growth = 0;
    for (auto _ : state) {
        // The reset comes first: without it the second pass would still see the peak of the first.
        ResetPeak();
        const int64_t before = ResidentKb();
        auto task = Render::View::PackageDownloads::DownloadPackage(12, url, false, true);
        while (!task.Done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        task.Result();
        // The largest growth of the passes is reported, not their average.
        growth = std::max(growth, PeakResidentKb() - before);
    }
    state.counters["peak_rss_growth_MB"] = static_cast<double>(growth) / 1024.0;
    state.SetBytesProcessed(state.iterations() * kPackageBytes);
    // Checks the length of the file left by the last pass, to the byte.
    if (std::filesystem::file_size(folder / "AssetBundles" / "12.ab") != static_cast<uint64_t>(kPackageBytes)) {
        state.SkipWithError("the package is not whole");
    }
    Platform::Device::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
// Each pass moves 1 GiB, so the count is fixed at two. Real time is used because much of a
// download is waiting, which processor time would leave out of the speed.
BENCHMARK(BM_DownloadOneGigabyte)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
