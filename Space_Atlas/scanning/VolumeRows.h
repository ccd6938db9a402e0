#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class FolderItem;
class TopLevelItem;
class VolumeItem;
class VolumeItemGroup;

// The rows of the volume list, as the table's model: the home folder first, the volumes in
// sections by device, the favourite and recent folders, the choose-folder row. Rows are built
// in order and shown as they are at reset(). Main thread only.
class VolumeRows : public QAbstractTableModel {
public:
    // One entry per table row: a section header, an item row, or the choose-folder row.
    using Entry = std::variant<std::shared_ptr<VolumeItemGroup>, std::shared_ptr<TopLevelItem>, QString>;
    // The choose-folder row's entry.
    static const QString chooseFolderEntry;
    static constexpr double groupRowHeight = 30.0;
    static constexpr double itemRowHeight = 34.0;

    explicit VolumeRows(QObject* parent = nullptr);

    // Building the rows.
    void clear() { m_entries.clear(); }
    void addVolumes(const std::vector<std::shared_ptr<VolumeItem>>& volumes);
    void addFFolders(const std::vector<std::shared_ptr<FolderItem>>& favourites,
        const std::vector<std::shared_ptr<FolderItem>>& recents);
    void removeEmptyGroupsFromArray();
    // Takes off the row of the volume mounted on `path`; false when no row has it.
    bool removeVolumeWithPath(const QString& path);
    // The table shows the rows as they are now.
    void reset();
    static QString getGroupNameForItem(const VolumeItem* item);
    const std::vector<Entry>& entries() const { return m_entries; }

    // Row queries.
    bool isRowValid(int row) const;
    bool isGroupRow(int row) const;
    std::shared_ptr<TopLevelItem> getItemByRow(int row) const;
    std::optional<int> rowOfItem(const TopLevelItem& item) const;
    int numberOfRowsInTableView() const { return int(m_entries.size()); }
    double heightOfRow(int row) const;

    // QAbstractTableModel.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void placeVolume(const std::shared_ptr<VolumeItem>& volume);
    std::shared_ptr<VolumeItemGroup> makeGroup(const QString& name) const;

    std::vector<Entry> m_entries;
};
