#pragma once
// A loopback HTTP server that hands out package bodies the way a real one may
// fail to: whole, without a length, cut short, or stalled part way. It runs on
// the test's own event loop, which RunUntil drives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QTcpServer>

#include "Support/RunUntil.h"

namespace Testing {

struct PackageAnswer {
    enum class Kind { Whole, NoLength, Cut, Stall, Status };
    Kind kind = Kind::Whole;
    std::string body;
    size_t sent = 0;  // Cut and Stall: body bytes sent before closing, or before going quiet
    int status = 200;

    static PackageAnswer Whole(std::string body) { return {Kind::Whole, std::move(body)}; }
    static PackageAnswer NoLength(std::string body) { return {Kind::NoLength, std::move(body)}; }
    static PackageAnswer Cut(std::string body, size_t sent) { return {Kind::Cut, std::move(body), sent}; }
    static PackageAnswer Stall(std::string body, size_t sent) { return {Kind::Stall, std::move(body), sent}; }
    static PackageAnswer Status(int status) { return {Kind::Status, "no such package", 0, status}; }
};

class PackageServer {
public:
    /// Called with the path of each request, its query left out.
    using Handler = std::function<PackageAnswer(const std::string& path)>;

    PackageServer();
    ~PackageServer();

    void Handle(Handler handler) { handler_ = std::move(handler); }
    std::string Url(const std::string& path) const;
    /// Sends the rest of every stalled body and closes those connections.
    void ReleaseStalled();
    int Requests() const { return requests_; }

private:
    struct Stalled {
        class QTcpSocket* socket;
        std::string rest;
    };
    void Serve(class QTcpSocket* socket);

    std::unique_ptr<QTcpServer> server_;
    Handler handler_;
    std::vector<Stalled> stalled_;
    int requests_ = 0;
};

}  // namespace Testing
