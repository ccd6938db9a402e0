/*
 * Holds the volume list as one flat sequence of entries, each a group header, an item or the
 * choose-folder marker, and serves it as a one-column table model. Volumes are to be added before
 * folders, because a new volume group goes at the end. The building methods change the entries
 * without telling the views, so reset() has to follow them. The row queries check their range and
 * serve the model methods below.
 */
#include "Space_Atlas/scanning/VolumeRows.h"

#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeItemGroup.h"
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"

#include <QDir>
#include <QSize>

// Marks the choose-folder row: it is neither a header nor an item, so getItemByRow returns null
// for it and it cannot be selected.
const QString VolumeRows::chooseFolderEntry = QStringLiteral("ChooseFolderItem");

VolumeRows::VolumeRows(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Building the rows.

void VolumeRows::addVolumes(const std::vector<std::shared_ptr<VolumeItem>>& volumes)
{
    for (const std::shared_ptr<VolumeItem>& volume : volumes) {
        if (volume)
            placeVolume(volume);
    }
}

void VolumeRows::placeVolume(const std::shared_ptr<VolumeItem>& volume)
{
    // A volume joins the last volume of its kind, even when other volumes came in between.
    for (std::size_t index = m_entries.size(); index-- > 0;) {
        // Headers, the marker and folder rows give a null `other` and are passed over.
        const auto* row = std::get_if<std::shared_ptr<TopLevelItem>>(&m_entries[index]);
        const auto* other = row ? dynamic_cast<const VolumeItem*>(row->get()) : nullptr;
        if (other && volume->ifHavetheSameChars(*other)) {
            // Inserting invalidates `row` and `other`, so the method returns at once. If A and C
            // are alike and B is not, adding A, B, C gives header, A, C, header, B.
            m_entries.insert(m_entries.begin() + std::ptrdiff_t(index) + 1, volume);
            return;
        }
    }
    // No volume of this kind is listed yet, so it opens a group. The header takes its flags from
    // this first volume, and later ones joining it do not change them.
    auto group = makeGroup(getGroupNameForItem(volume.get()));
    group->setRemovable(volume->removable());
    group->setWriteble(volume->writable());
    group->setUnmountable(volume->unmountable());
    m_entries.emplace_back(std::move(group));
    m_entries.emplace_back(std::shared_ptr<TopLevelItem>(volume));
}

std::shared_ptr<VolumeItemGroup> VolumeRows::makeGroup(const QString& name) const
{
    auto group = std::make_shared<VolumeItemGroup>();
    group->setGroupName(name);
    return group;
}

void VolumeRows::addFFolders(const std::vector<std::shared_ptr<FolderItem>>& favourites,
    const std::vector<std::shared_ptr<FolderItem>>& recents)
{
    if (!favourites.empty()) {
        // The pointer is kept so that this very header can be found again below, after insertions
        // have shifted its position.
        const auto header = makeGroup(VolumesTableLocalizable::favoriteFoldersSectionTitle());
        m_entries.emplace_back(header);
        const QString home = QDir::homePath();
        for (const std::shared_ptr<FolderItem>& folder : favourites) {
            if (folder->getPath() != home) {
                m_entries.emplace_back(std::shared_ptr<TopLevelItem>(folder));
                continue;
            }
            // The home folder heads the whole list.
            m_entries.insert(m_entries.begin(), std::shared_ptr<TopLevelItem>(folder));
            // With the home folder as the only favourite, its header would stand over nothing and
            // is taken out. With home and one other favourite, home goes to the top and the other
            // stays under the header.
            if (favourites.size() == 1) {
                std::erase_if(m_entries, [&](const Entry& entry) {
                    const auto* group = std::get_if<std::shared_ptr<VolumeItemGroup>>(&entry);
                    return group && *group == header;
                });
            }
        }
    }
    // Added even with no recent folders, as the choose-folder row below belongs under it.
    m_entries.emplace_back(makeGroup(VolumesTableLocalizable::foldersSectionTitle()));
    for (const std::shared_ptr<FolderItem>& folder : recents)
        m_entries.emplace_back(std::shared_ptr<TopLevelItem>(folder));
    m_entries.emplace_back(chooseFolderEntry);
}

void VolumeRows::removeEmptyGroupsFromArray()
{
    // Runs from the end, so erasing does not shift the entries still to be checked, and each
    // header is judged against what finally follows it. In header, header, volume the second stays
    // and the first goes. The choose-folder marker counts as content.
    for (std::size_t index = m_entries.size(); index-- > 0;) {
        if (!std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_entries[index]))
            continue;
        const bool last = index + 1 == m_entries.size();
        if (last || std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_entries[index + 1]))
            m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
    }
}

bool VolumeRows::removeVolumeWithPath(const QString& path)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        const auto* row = std::get_if<std::shared_ptr<TopLevelItem>>(&entry);
        // The cast limits the match to volumes, so a folder row with the same path stays.
        return row && dynamic_cast<const VolumeItem*>(row->get()) && (*row)->getPath() == path;
    });
    if (found == m_entries.end())
        return false;
    // Only the row goes. A header left with no volumes stays until removeEmptyGroupsFromArray
    // runs.
    m_entries.erase(found);
    return true;
}

void VolumeRows::reset()
{
    // Nothing happens between the two calls because the entries have already been changed; the
    // pair makes the views drop what they knew and read the model again.
    beginResetModel();
    endResetModel();
}

QString VolumeRows::getGroupNameForItem(const VolumeItem* item)
{
    switch (VolumeItem::sectionFor(item)) {
    case VolumeSection::networkDisks:
        return VolumesTableLocalizable::networkDisksSectionTitle();
    case VolumeSection::diskImages:
        return VolumesTableLocalizable::diskImagesSectionTitle();
    case VolumeSection::externalDisks:
        return VolumesTableLocalizable::externalDisksSectionTitle();
    case VolumeSection::opticalDisks:
        return VolumesTableLocalizable::opticalDisksSectionTitle();
    case VolumeSection::storages:
        // Leaves the switch for the title below, which also serves a value outside the
        // enumeration.
        break;
    }
    return VolumesTableLocalizable::storagesSectionTitle();
}

// Row queries.

bool VolumeRows::isRowValid(int row) const
{
    return row >= 0 && row < numberOfRowsInTableView();
}

bool VolumeRows::isGroupRow(int row) const
{
    // The range check comes first, as it guards the index into the entries.
    return isRowValid(row)
        && std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_entries[std::size_t(row)]);
}

std::shared_ptr<TopLevelItem> VolumeRows::getItemByRow(int row) const
{
    if (!isRowValid(row))
        return nullptr;
    const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&m_entries[std::size_t(row)]);
    // Null means a header or the choose-folder row here, and a row out of range above.
    return item ? *item : nullptr;
}

std::optional<int> VolumeRows::rowOfItem(const TopLevelItem& item) const
{
    for (int row = 0; row < numberOfRowsInTableView(); ++row) {
        // Compares addresses, not paths: an equal item held in another object is not found.
        if (getItemByRow(row).get() == &item)
            return row;
    }
    return std::nullopt;
}

double VolumeRows::heightOfRow(int row) const
{
    return isGroupRow(row) ? groupRowHeight : itemRowHeight;
}

// The model.

int VolumeRows::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, so a valid parent has none.
    return parent.isValid() ? 0 : numberOfRowsInTableView();
}

int VolumeRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant VolumeRows::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || !isRowValid(row))
        return {};
    switch (role) {
    case Qt::SizeHintRole:
        // The row's delegate returns this size as it is; only the height matters, so the width is
        // zero.
        return QSize(0, int(heightOfRow(row)));
    case VolumesTableView::groupRowRole:
        return isGroupRow(row);
    case Qt::DecorationRole:
        if (const auto item = getItemByRow(row)) {
            const QSize size = item->isFolder() ? QSize(34, 34) : QSize(34, 35);
            // An icon may yield a smaller pixmap than was asked for, so it is scaled to the exact
            // size, stretching if need be.
            return VolumeRowIcons::icon(*item).pixmap(size).scaled(
                size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    case Qt::AccessibleTextRole:
        if (const auto item = getItemByRow(row))
            return item->getName();
        if (const auto* group = std::get_if<std::shared_ptr<VolumeItemGroup>>(&m_entries[std::size_t(row)]))
            return (*group)->groupName();
        // Neither an item nor a header, so this is the choose-folder row.
        return VolumesTableLocalizable::chooseFolderTitle();
    default:
        return {};
    }
}

Qt::ItemFlags VolumeRows::flags(const QModelIndex& index) const
{
    // Only item rows can be selected; headers and the choose-folder row are not rows to land on.
    if (index.isValid() && getItemByRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::NoItemFlags;
}
