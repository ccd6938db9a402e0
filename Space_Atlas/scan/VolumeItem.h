#pragma once

#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeDescription.h"
#include "Space_Atlas/scan/VolumeSection.h"

#include <optional>

// A mounted volume in the volume list, with the device description that decides its
// section, its grouping and its icon. Linux has no disk-arbitration description: the
// protocol, model and writability come from sysfs, and what Linux lacks stays empty.
// Whether a volume is on the network follows its file-system type: a local file system
// on no block device (zfs, overlay) has no protocol and is still a local disk.
class VolumeItem : public TopLevelItem {
public:
    // Reads the device description of the volume mounted at `path` from the system.
    VolumeItem(const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize,
        std::int64_t nodes);
    // A row from a volume already described.
    explicit VolumeItem(const VolumeDescription& volume);

    // Clears the description and reads it again; answers whether the device was found.
    bool getDeepInfo();

    bool isEqual(const TopLevelItem& other) const override;
    void setPropsFrom(const TopLevelItem& other) override;
    // The grouping test: both are network volumes, or both are local and lack a protocol, or
    // both have the same protocol and media class.
    bool ifHavetheSameChars(const VolumeItem& other) const;

    // The section this row joins; `row` may be null ("Storages").
    static VolumeSection sectionFor(const VolumeItem* row);
    VolumeSection section() const { return sectionFor(this); }

    bool removable() const { return m_removable; }
    void setRemovable(bool removable) { m_removable = removable; }
    bool writable() const { return m_writable; }
    void setWriteble(bool writable) { m_writable = writable; }
    bool unmountable() const { return m_unmountable; }
    void setUnmountable(bool unmountable) { m_unmountable = unmountable; }
    bool bEjectable() const { return m_ejectable; }
    bool bAutomounted() const { return m_automounted; }
    bool bootable() const { return m_bootable; }
    bool isBootable() const { return m_bootable; }
    // -1 unknown (no local device), 0 external or removable, 1 internal.
    std::int64_t isInternal() const { return m_internal; }
    int getMediaClass() const { return m_mediaClass; }
    // Bytes the user can write; the free size (getfsize) also counts the blocks kept for root.
    std::int64_t getAvailableSize() const { return m_availableSize; }
    std::int64_t getFilesCount() const { return m_files; }
    std::int64_t getFoldersCount() const { return m_folders; }
    std::optional<QString> mpBSDName() const;
    std::optional<QString> DADeviceProtocol() const;
    void setDADeviceProtocol(std::optional<QString> text);
    std::optional<QString> DADeviceModel() const;
    void setDADeviceModel(std::optional<QString> text);
    std::optional<QString> DAMediaWritable() const;
    void setDAMediaWritable(std::optional<QString> text);
    std::optional<QString> DAVolumeKind() const;
    void setDAVolumeKind(std::optional<QString> text);

    bool isNetworkVol() const override { return m_network; }
    bool getUseFreeSector() const override { return m_useFreeSector; }
    void setUseFreeSector(bool use) override { m_useFreeSector = use; }
    bool isVol() const override { return true; }
    bool isNotScannedVolume() const override { return true; }

private:
    void applyDevice(const std::optional<BlockDeviceInfo>& device);

    bool m_useFreeSector = false;
    bool m_network = true; // until a description says otherwise
    std::int64_t m_availableSize = 0;
    bool m_removable = false;
    bool m_writable = true;
    bool m_unmountable = false;
    bool m_ejectable = false;
    bool m_automounted = false;
    std::int64_t m_files = 0;
    std::int64_t m_folders = 0;
    bool m_bootable = false;
    std::int64_t m_internal = -1;
    int m_mediaClass = 0;
    std::optional<QString> m_mpBSDName;
    std::optional<QString> m_DADeviceProtocol;
    std::optional<QString> m_DADeviceModel;
    std::optional<QString> m_DAMediaWritable;
    std::optional<QString> m_DAVolumeKind;
};
