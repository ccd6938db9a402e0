/*
 * Creates leaf items for space without files, placing both the node and its description text in
 * the parent's arena and then linking the node to the parent, which must not be null.
 */
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

SpecialSystemItem::SpecialSystemItem(
    SpecialSystemItemType type, FolderSystemItem* parent, std::string_view description, std::int64_t size)
    : FileSystemItem(FileSystemItemKind::Special, parent, size, 0, false, false)
    , m_description(description)
    , m_type(type)
{
}

SpecialSystemItem* SpecialSystemItem::initWithType(
    SpecialSystemItemType type, FolderSystemItem* parent, const QString& description, std::int64_t size)
{
    ItemArena& arena = arenaOf(parent);
    // The item keeps only a view, so the text needs arena storage; the UTF-8 temporary ends with
    // this statement.
    std::string_view text = arena.copyString(description.toUtf8());
    auto item = allocateNode<SpecialSystemItem>(arena, QByteArrayView(), type, parent, text, size);
    parent->addChild(item);
    return item;
}

QString SpecialSystemItem::itemDescription() const
{
    return QString::fromUtf8(m_description.data(), qsizetype(m_description.size()));
}
