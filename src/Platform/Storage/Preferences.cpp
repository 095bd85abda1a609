/*
 * Holds string and integer values in memory and routes each call by key: the names in kSecretKeys
 * go to the credential store, the others to the JSON object behind the preferences file. The
 * constructor reads the file at once, while the secrets arrive only with the awaited Load. Setters
 * and deletions of plain keys just mark the object dirty, and Save writes it out whole. Secret
 * keys never enter the JSON object, which is what keeps them out of the file.
 */
#include "Platform/Storage/Preferences.h"

#include <array>
#include <system_error>

#include "Core/File.h"
#include "Core/Log.h"

namespace Platform::Storage {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kSecretKeys{"token", "refreshToken", "user"};

bool IsStorable(const Core::Json& value) { return value.is_string() || value.is_number_integer(); }

}  // namespace

bool Preferences::IsSecretKey(std::string_view key) {
    for (auto secret : kSecretKeys) {
        if (key == secret) return true;
    }
    return false;
}

Preferences::Preferences(fs::path folder, Keyring& keyring)
    : file_(std::move(folder) / "preferences.json"), secrets_(keyring, "preferences/") {
    // Runs in the body because it fills values_ and may set dirty_, so both must already have
    // their initial values.
    ReadFile();
}

Preferences::~Preferences() { Save(); }

void Preferences::ReadFile() {
    auto text = Core::ReadFile(file_);
    if (!text) return;
    auto parsed = Core::TryParseJson(*text);
    if (!parsed || !parsed->is_object()) {
        std::error_code ec;
        const fs::path aside = Core::UnusedSibling(file_, "unreadable");
        // The error_code overload keeps a failed rename from throwing out of the constructor; the
        // warning then leaves out the name of the kept file. dirty_ stays false, so a run that
        // changes nothing writes no new file.
        fs::rename(file_, aside, ec);
        Core::Log::Warning("preferences file " + file_.string() + " is not readable; starting empty" +
                           (ec ? std::string() : ", the old file is kept as " + aside.string()));
        return;
    }
    for (auto& [key, value] : parsed->items()) {
        // A secret found in the file (written by hand, or by an older build) is
        // not trusted and goes with the next save.
        if (IsSecretKey(key)) {
            dirty_ = true;
            continue;
        }
        // Other kinds, such as a boolean or a list, are skipped without marking the object dirty,
        // so they leave the file only when some other change causes a save.
        if (IsStorable(value)) values_[key] = std::move(value);
    }
}

Core::Task<void> Preferences::Load() { co_await secrets_.Load({kSecretKeys.begin(), kSecretKeys.end()}); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    if (IsSecretKey(key)) return secrets_.Get(key).ValueOr(fallback);
    auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return std::string(fallback);
    return found->get<std::string>();
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    // Integers set under a secret key are stored as text, so after SetInt("user", 7) this still
    // gives the fallback, while GetString gives "7".
    if (IsSecretKey(key)) return fallback;
    auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) return fallback;
    return found->get<std::int64_t>();
}

void Preferences::SetString(std::string_view key, std::string value) {
    if (IsSecretKey(key)) {
        secrets_.Set(key, std::move(value));
        return;
    }
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    if (IsSecretKey(key)) {
        secrets_.Set(key, std::to_string(value));
        return;
    }
    values_[std::string(key)] = value;
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    if (IsSecretKey(key)) return secrets_.Has(key);
    return values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (IsSecretKey(key)) {
        secrets_.Remove(key);
        return;
    }
    if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void Preferences::DeleteKeysStartingWith(std::string_view prefix) {
    for (auto it = values_.begin(); it != values_.end();) {
        if (std::string_view(it.key()).starts_with(prefix)) {
            // erase returns the iterator after the removed entry, so the loop must not advance
            // again here. An empty prefix matches every plain key.
            it = values_.erase(it);
            dirty_ = true;
        } else {
            ++it;
        }
    }
}

void Preferences::Save() {
    if (!dirty_) return;
    // Text that is not UTF-8 (a server's, say) is kept with its bad bytes replaced
    // rather than failing the whole save.
    try {
        Core::WriteFileAtomic(file_, values_.dump(2, ' ', false, Core::Json::error_handler_t::replace));
        // Reached only when the write succeeded; after a failure the flag stays set and the next
        // Save tries again.
        dirty_ = false;
    } catch (const std::system_error& error) {
        Core::Log::Error(std::string("cannot save the preferences: ") + error.what());
    }
}

}  // namespace Platform::Storage
