#pragma once

// Zip archives for tests of any folder whose test binary links libzip (through
// space_atlas_tasks): made with libzip directly, so a test controls every entry name.
#include <QByteArray>

#include <utility>
#include <vector>

#include <zip.h>

namespace testsupport {

// An archive of the given entries (names taken byte for byte); empty when libzip refuses one.
inline QByteArray zipArchiveOf(const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_source_keep(target);
    bool added = true;
    for (const auto& [name, content] : entries) {
        zip_source_t* source
            = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        added = added && zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW) >= 0;
    }
    const bool closed = zip_close(archive) == 0;
    zip_stat_t stat;
    zip_source_open(target);
    zip_source_stat(target, &stat);
    QByteArray bytes(qsizetype(stat.size), '\0');
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return added && closed ? bytes : QByteArray();
}

} // namespace testsupport
