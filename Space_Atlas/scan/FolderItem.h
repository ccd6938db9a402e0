#pragma once

#include "Space_Atlas/scan/TopLevelItem.h"

// A favourite or recent folder in the volume list, with its icon kept once made. Folder
// rows have size, free size and node count 0.
class FolderItem : public TopLevelItem {
public:
    FolderItem(const QByteArray& path, const QString& name, std::int64_t size = 0, std::int64_t nfreesize = 0,
        std::int64_t nodes = 0);

    bool isFolder() const override { return true; }
    // The browsing lists' folder icon for the row's path.
    QIcon provideIconWithActive(bool active) const override;
    // The kept icon, made inactive on first use.
    QIcon icon() const override { return privateIcon(); }
    QIcon privateIcon() const;
    void setPrivateIcon(QIcon icon);
    // The child list is never made.
    bool isNotScannedFolder() const override { return !hasChildList(); }

private:
    mutable std::optional<QIcon> m_privateIcon;
};
