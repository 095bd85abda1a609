/*
 * Keeps values in memory and writes them beside an HMAC of each, made with a key that comes from
 * the keyring or a key file. Load must find that key first, since reading verifies every entry
 * with it and Save does nothing without it. Entries that fail are left out of memory, so the
 * getters see them as absent. The setters go through Put, which marks the store dirty for the next
 * Save.
 */
#include "Platform/Storage/TamperEvidentStore.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <system_error>
#include <utility>

#include "Core/File.h"
#include "Core/Log.h"

namespace Platform::Storage {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKeyringEntry = "checked-preferences/key";
constexpr size_t kKeyBytes = 32;

std::string NewKey() {
    QByteArray key(kKeyBytes, '\0');
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key.toHex().toStdString();
}

// Accepts exactly what NewKey makes: 32 bytes as 64 lowercase hex digits. Upper-case digits are
// refused, as is text with a line break at its end, so text from the key file is trimmed first.
bool IsKey(std::string_view text) {
    if (text.size() != kKeyBytes * 2) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Compares in time independent of where the texts differ.
bool SameCheck(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Differing bits pile up in one byte and the loop runs on after a mismatch: 'a' against 'c' is
    // 0x61 ^ 0x63 = 0x02, which no later equal pair can clear.
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// A list must be all texts or all integers: [1, "a"] clears texts at the first element and
// integers at the second, so it is refused. An empty list passes. The list getters rely on this,
// as they look at the first element only.
bool IsStorable(const Core::Json& value) {
    if (value.is_string() || value.is_number_integer()) return true;
    if (!value.is_array()) return false;
    bool texts = true, integers = true;
    for (const auto& element : value) {
        texts = texts && element.is_string();
        integers = integers && element.is_number_integer();
    }
    return texts || integers;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

TamperEvidentStore::TamperEvidentStore(fs::path folder, Keyring& keyring)
    : file_(folder / "checked-preferences.json"), keyFile_(folder / "checked-preferences.key"), keyring_(keyring) {}

TamperEvidentStore::~TamperEvidentStore() { Save(); }

Core::Task<void> TamperEvidentStore::Load() {
    co_await FindKey();
    // What was set before the load is newer than the file.
    Core::Json early = std::exchange(values_, ReadFile());
    for (auto& [key, value] : early.items()) values_[key] = std::move(value);
}

Core::Task<void> TamperEvidentStore::FindKey() {
    if (keyring_.Available()) {
        try {
            auto stored = co_await keyring_.Read(std::string(kKeyringEntry));
            if (stored && IsKey(*stored)) {
                key_ = std::move(*stored);
                co_return;
            }
            // A key file left by a run without a keyring still checks the values it
            // wrote; move it into the keyring rather than start over.
            auto fromFile = Core::ReadFile(keyFile_);
            std::string key = fromFile && IsKey(Trimmed(*fromFile)) ? Trimmed(*fromFile) : NewKey();
            // The order matters: the key file is removed only after the keyring has taken the key.
            // If the write throws KeyringError, key_ is still unset and the file still there, so
            // UseKeyFile below can pick up the same key.
            co_await keyring_.Write(std::string(kKeyringEntry), key);
            key_ = std::move(key);
            std::error_code ec;
            fs::remove(keyFile_, ec);
            co_return;
        } catch (const KeyringError&) {
            // Reported once by the keyring; fall back to the key file.
        }
    }
    UseKeyFile();
}

void TamperEvidentStore::UseKeyFile() {
    if (auto stored = Core::ReadFile(keyFile_); stored && IsKey(Trimmed(*stored))) {
        key_ = Trimmed(*stored);
        return;
    }
    // The new key is used even when it cannot be written, so Loaded() turns true and this run can
    // still save and check its values.
    key_ = NewKey();
    try {
        Core::WriteFileAtomic(keyFile_, key_, Core::FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        // The values saved this run will read as absent in the next one.
        Core::Log::Error(std::string("cannot keep the checked-preferences key: ") + error.what());
    }
}

// The length prefix separates pairs that would otherwise run together: key "ab" with 12 gives
// "2:ab12", key "ab1" with 2 gives "3:ab12". Changing this message or the compact dump makes every
// check already on disk fail.
std::string TamperEvidentStore::Check(std::string_view key, const Core::Json& value) const {
    // Bad UTF-8 is replaced here as in the saved file, so a value checks the same
    // before and after a reload. The key's length goes first so that no key and value pair reads as another.
    const std::string message = std::to_string(key.size()) + ":" + std::string(key) +
                                value.dump(-1, ' ', false, Core::Json::error_handler_t::replace);
    const QByteArray secret = QByteArray::fromHex(QByteArray::fromStdString(key_));
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(message), secret, QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Returns only the entries that pass their check. A missing file is a normal first run: no
// warning, and nothing marked dirty. key_ must be set before the call.
Core::Json TamperEvidentStore::ReadFile() {
    Core::Json verified = Core::Json::object();
    auto text = Core::ReadFile(file_);
    if (!text) return verified;
    auto parsed = Core::TryParseJson(*text);
    const Core::Json* values = nullptr;
    const Core::Json* checks = nullptr;
    if (parsed && parsed->is_object()) {
        if (auto found = parsed->find("values"); found != parsed->end() && found->is_object()) values = &*found;
        if (auto found = parsed->find("checks"); found != parsed->end() && found->is_object()) checks = &*found;
    }
    if (!values || !checks) {
        Core::Log::Warning("checked preferences file " + file_.string() + " is not readable; starting empty");
        // Makes the next Save replace the unreadable file even if no value changes.
        dirty_ = true;
        return verified;
    }
    for (const auto& [key, value] : values->items()) {
        auto check = checks->find(key);
        // The order of the tests guards the later ones: the iterator is compared with end() before
        // it is used, and get_ref needs the check to be a string.
        const bool valid = IsStorable(value) && check != checks->end() && check->is_string() &&
                           SameCheck(check->get_ref<const std::string&>(), Check(key, value));
        if (valid) {
            verified[key] = value;
        } else {
            Core::Log::Warning("checked preference \"" + key + "\" fails its check and is ignored");
            // The rejected entry is not in the result, so the next Save drops it from the file and
            // later runs do not warn about it again.
            dirty_ = true;
        }
    }
    return verified;
}

// The pointer leads into values_, so use it before anything changes the store.
const Core::Json* TamperEvidentStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

void TamperEvidentStore::Put(std::string_view key, Core::Json value) {
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

std::string TamperEvidentStore::GetString(std::string_view key, std::string_view fallback) const {
    const Core::Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

std::int64_t TamperEvidentStore::GetInt(std::string_view key, std::int64_t fallback) const {
    const Core::Json* value = Find(key);
    return value && value->is_number_integer() ? value->get<std::int64_t>() : fallback;
}

std::vector<std::int64_t> TamperEvidentStore::GetIntList(std::string_view key) const {
    const Core::Json* value = Find(key);
    // The empty test comes before front(), which must not be called on an empty list. An empty
    // list is valid for both list getters, whichever setter stored it.
    if (!value || !value->is_array() || (!value->empty() && !value->front().is_number_integer())) return {};
    return value->get<std::vector<std::int64_t>>();
}

std::vector<std::string> TamperEvidentStore::GetStringList(std::string_view key) const {
    const Core::Json* value = Find(key);
    if (!value || !value->is_array() || (!value->empty() && !value->front().is_string())) return {};
    return value->get<std::vector<std::string>>();
}

void TamperEvidentStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void TamperEvidentStore::SetInt(std::string_view key, std::int64_t value) { Put(key, value); }
void TamperEvidentStore::SetIntList(std::string_view key, const std::vector<std::int64_t>& values) { Put(key, values); }
void TamperEvidentStore::SetStringList(std::string_view key, const std::vector<std::string>& values) {
    Put(key, values);
}

bool TamperEvidentStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void TamperEvidentStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void TamperEvidentStore::Save() {
    // Without a key no check can be computed. dirty_ stays set in that case, so values set before
    // the load are written by a later Save.
    if (!dirty_ || !Loaded()) return;
    // Each inner pair starts with a string, so the JSON library builds an object here, not a list
    // of lists. The checks are computed afresh for all values on every write.
    Core::Json document = {{"values", values_}, {"checks", Core::Json::object()}};
    for (const auto& [key, value] : values_.items()) document["checks"][key] = Check(key, value);
    try {
        Core::WriteFileAtomic(file_, document.dump(2, ' ', false, Core::Json::error_handler_t::replace));
        dirty_ = false;
    } catch (const std::system_error& error) {
        Core::Log::Error(std::string("cannot save the checked preferences: ") + error.what());
    }
}

}  // namespace Platform::Storage
