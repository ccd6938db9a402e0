#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>

// One copied or moved item: its source in a scanned tree and the name it got in the
// destination folder. The record keeps the source's tree alive.
class CopiedFileItem {
public:
    CopiedFileItem(ItemRef srcItem, QString name)
        : m_srcItem(std::move(srcItem))
        , m_name(std::move(name))
    {
    }

    FileSystemItem* getSrcItem() const { return m_srcItem.get(); }
    const ItemRef& srcItemRef() const { return m_srcItem; }
    const QString& getName() const { return m_name; }

private:
    ItemRef m_srcItem;
    QString m_name;
};
