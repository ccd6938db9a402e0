#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArray>

// One copied or moved item: its source in a scanned tree and the name it got in the
// destination folder. The record keeps the source's tree alive.
class CopiedFileItem {
public:
    CopiedFileItem(ItemRef srcItem, QByteArray name)
        : m_srcItem(std::move(srcItem))
        , m_name(std::move(name))
    {
    }

    FileSystemItem* getSrcItem() const { return m_srcItem.get(); }
    const ItemRef& srcItemRef() const { return m_srcItem; }
    // The name's bytes in the destination folder.
    const QByteArray& getName() const { return m_name; }

private:
    ItemRef m_srcItem;
    QByteArray m_name;
};
