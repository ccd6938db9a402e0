#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class SectorItem;
class VolumeFolderProtocol;

// What the hint bubble says about a sector: the name line, the size row's caption and value,
// and the path whose modification date the date row shows (empty: no date row). The words
// are fixed English texts.
struct RadialHintText {
    QString name;
    QString size;
    QByteArray datePath;
    QString caption;

    // The texts for the sector under the diagram's `root`; none for an empty sector.
    // `unscannedSize` is the part of a scanning volume not counted yet, `unscannedItems` the
    // number of entries the column browser lists in a folder that was not scanned.
    static std::optional<RadialHintText> forSector(const SectorItem& sector, VolumeFolderProtocol* root,
        std::int64_t unscannedSize, std::int64_t unscannedItems);
    // The only line of a bubble shown where no sector is.
    static RadialHintText noSelectedItem();

    bool operator==(const RadialHintText&) const = default;
};
