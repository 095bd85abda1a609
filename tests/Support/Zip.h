#pragma once
// ZIP archives made in memory, for packages that tests and benchmarks open from bytes.
// Header only and free of GoogleTest, so benchmarks can use it too; libzip failing to
// write an entry throws std::runtime_error naming it.
#include <zip.h>

#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {

struct ZipEntry {
    std::string name;
    std::string data;
    bool stored = false;  // kept without compression; otherwise deflated
};

/// The archive of `entries`, in their order.
inline std::string ZipArchive(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    std::string failed;
    for (const ZipEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            failed = entry.name;
            break;
        }
        if (entry.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        if (failed.empty()) failed = "the central directory";
        zip_discard(archive);
    }
    std::string bytes;
    if (failed.empty()) {
        zip_source_open(buffer);
        zip_source_seek(buffer, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (!failed.empty()) throw std::runtime_error("could not zip " + failed);
    return bytes;
}

/// The archive of any list of (name, bytes) pairs, such as a map from name to bytes.
template <class Entries>
requires requires(const Entries& list) {
    { list.begin()->first } -> std::convertible_to<std::string>;
    { list.begin()->second } -> std::convertible_to<std::string>;
}
std::string ZipArchive(const Entries& entries) {
    std::vector<ZipEntry> list;
    for (const auto& [name, data] : entries) list.push_back({name, data});
    return ZipArchive(list);
}

}  // namespace Testing
