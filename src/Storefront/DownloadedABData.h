#pragma once
// The download record: one entry per package that finished downloading, kept in
// the JSON array "ABDatas.json" of the package folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"

namespace Render::View {

/// One finished download. Serialised under the field names, in this order.
struct DownloadedABData {
    /// The package file name without ".ab": "12", or "Trial_12" for a trial.
    std::string ID;
    /// "trial_app" or "official_app"; see CreateType.
    std::string Type;
    /// Local time of completion, ISO 8601 with the UTC offset.
    std::string downloaded_at;
    /// The package's size in bytes.
    int64_t size = 0;
    std::string filepath;
    /// UUIDs of the signed-in users who completed this download, one per download.
    std::vector<std::string> boughtUserID;

    /// Sets Type from ID: "trial_app" when it contains "Trial", else "official_app".
    void CreateType();

    /// The one field list that reading and writing walk.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& field) {
        field("ID", self.ID);
        field("Type", self.Type);
        field("downloaded_at", self.downloaded_at);
        field("size", self.size);
        field("filepath", self.filepath);
        field("boughtUserID", self.boughtUserID);
    }

    Core::Json ToJson() const;
    /// Fails with Core::Json's type_error when a present value has the wrong kind.
    /// A missing key, or a JSON null, keeps the field's default.
    static DownloadedABData FromJson(const Core::Json& value);
};

/// `when` as local time in ISO 8601: "2026-03-01T14:05:09.1234567+01:00", with up to
/// seven digits of the second's fraction (trailing zeros dropped, none when zero).
std::string LocalTimestamp(std::chrono::system_clock::time_point when);

/// The record file. Every operation reads the file, changes the list and writes it whole
/// beside itself before renaming it over the old one.
///
/// A file that cannot be read as a list of entries is moved aside (to "ABDatas.json.broken",
/// or a numbered sibling) with a warning, and the record starts empty; so one damaged file
/// never blocks later downloads. Writes fail with std::system_error.
class DownloadRecord {
public:
    explicit DownloadRecord(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_; }

    /// The entries; empty when the file is missing.
    std::vector<DownloadedABData> Load() const;
    void Save(const std::vector<DownloadedABData>& entries) const;
    /// The first entry whose ID equals `id` exactly.
    std::optional<DownloadedABData> Find(std::string_view id) const;
    /// Replaces every entry of the same ID, or appends it when there is none.
    void Update(const DownloadedABData& entry) const;
    /// Drops the entries of that ID, keeping the others in their order; always writes.
    void Remove(std::string_view id) const;

private:
    std::filesystem::path file_;
};

}  // namespace Render::View
