#pragma once
// The plain values of an HTTP exchange: what to send, what came back, and how
// it failed. They hold no Qt types, so callers above the platform floor can
// build and read them without including Qt.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

/// Header lines in the order they were set. Names compare without regard to case.
class Headers {
public:
    using Line = std::pair<std::string, std::string>;

    Headers() = default;
    Headers(std::initializer_list<Line> lines);

    /// Replaces every line of that name by one line at the end.
    void Set(std::string_view name, std::string_view value);
    /// Adds a line, keeping any others of the same name (a reply may repeat Set-Cookie).
    void Add(std::string_view name, std::string_view value);
    void Remove(std::string_view name);
    /// The first line of that name, or none.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Line>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    std::vector<Line> lines_;
};

/// True when two header names are the same name.
bool SameHeaderName(std::string_view a, std::string_view b);

/// A reply body held in memory may grow to this size; a larger one fails with TooLarge.
inline constexpr int64_t kDefaultMaxBodyBytes = 64ll * 1024 * 1024;

/// One request. Only `url` is required.
struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    /// Sent as the raw request body when not empty.
    std::string body;
    /// Whole-request limit in seconds, redirects included; 0 waits as long as the transfer lasts.
    double timeoutSeconds = 0;
    /// When set, a successful (2xx) reply body is streamed into this file instead of memory. The file
    /// takes this name only once the body is whole; a failed transfer leaves any earlier file as it was.
    std::filesystem::path saveTo;
    /// With `saveTo`: the SHA-256 digest of the saved body is worked out as it arrives (Response::sha256).
    bool sha256 = false;
    /// Limit for a body held in memory (an error reply's body too, when saving to a file).
    int64_t maxBodyBytes = kDefaultMaxBodyBytes;
    /// Redirects followed before the transfer fails with Redirect.
    int maxRedirects = 10;
    /// Goes out at most once (a purchase). The HTTP layer sends a request again on its own
    /// when a kept-alive connection turns out closed after it was written; this one then
    /// fails with Connection instead, since the server may have acted on it.
    bool once = false;
};

enum class ErrorKind {
    None,
    Http,        ///< the server answered with a status of 400 or above; the reply is there to read
    Connection,  ///< refused, host not found, reset, or closed before a reply
    Timeout,     ///< the request's time-out ran out
    Tls,         ///< the handshake failed or the certificate was not trusted
    Redirect,    ///< too many redirects, or a redirect to an unsafe place
    Incomplete,  ///< the body ended before its announced length
    File,        ///< the body could not be written to its file
    TooLarge,    ///< the body outgrew the request's memory limit
    Aborted,     ///< the transfer was cancelled
    Invalid,     ///< the request itself was unusable (address, method or a header); nothing was sent
};

std::string_view ToString(ErrorKind kind);

/// Raised by Response::ThrowIfFailed.
struct TransferError : std::runtime_error {
    TransferError(ErrorKind kind, int status, const std::string& text)
        : std::runtime_error(text), kind(kind), status(status) {}
    ErrorKind kind;
    int status;
};

struct Response {
    /// The final URL, after redirects.
    std::string url;
    /// The HTTP status of the last reply; 0 when no reply came.
    int status = 0;
    Headers headers;
    /// The reply body, unless it was saved to the request's file.
    std::string body;
    ErrorKind error = ErrorKind::None;
    /// A readable account of the failure; empty on success.
    std::string errorText;
    /// Body bytes received, also those written to a file.
    int64_t received = 0;
    /// The SHA-256 digest of the saved file in lower-case hexadecimal, when the request asked for it.
    std::string sha256;

    bool Ok() const { return error == ErrorKind::None; }
    /// Fails with TransferError when the transfer failed.
    void ThrowIfFailed() const;
};

}  // namespace Platform::Net
