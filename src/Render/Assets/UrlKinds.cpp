// How the loader tells the kinds of URL apart.
#include <QByteArray>

#include "Render/Assets/Request.h"
#include "Render/Structs/Fields.h"

namespace Render::Assets {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The standard alphabet only: the URL-safe "-" and "_" are refused, and "=" is left to the caller,
// which strips the padding first.
bool IsAlphabet(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

// Blank text passes in both forms, since a length of 0 is a multiple of 4, so a caller that treats
// blank apart has to test for it first.
bool IsBase64String(std::string_view text, bool useTryCatch) {
    if (useTryCatch) {
        // Strict decoding: white space is allowed between the characters, nothing else
        // outside the alphabet, and the padding must make whole groups of four.
        QByteArray compact;
        for (char c : text) {
            if (!IsSpace(c)) compact.append(c);
        }
        if (compact.size() % 4 != 0) return false;
        const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    }
    const std::string_view trimmed = Trimmed(text);
    // Length alone does not decide: "ui/a.png" has 8 characters and gets past this test, but its
    // dot then fails the alphabet.
    if (trimmed.size() % 4 != 0) return false;
    size_t end = trimmed.size();
    size_t padding = 0;
    // "ab==" leaves end at 2. A fourth "=" is not stripped, so it stays in the checked range and
    // fails the alphabet.
    while (end > 0 && trimmed[end - 1] == '=' && padding < 3) {
        --end;
        ++padding;
    }
    for (size_t i = 0; i < end; ++i) {
        if (!IsAlphabet(trimmed[i])) return false;
    }
    return true;
}

bool IsBlankUrl(std::string_view url) { return Structs::IsBlank(url); }

bool IsAbsoluteUrl(std::string_view url) { return url.starts_with("http:") || url.starts_with("https:"); }

bool IsUnresolvedTemplate(std::string_view url) { return url.find_first_of("${}") != std::string_view::npos; }

// All leading slashes go, so "ui/a.png", "/ui/a.png" and "//ui/a.png" name the same entry.
std::string ArchivePath(std::string_view url) {
    while (!url.empty() && url.front() == '/') url.remove_prefix(1);
    std::string path(Request::assetBundlePath);
    path += '/';
    path += url;
    return path;
}

}  // namespace Render::Assets
