#pragma once

#include <QString>

// Texts of the selection footer's figures, from the common-controls package's own table.
class FilesSizeViewControllerLocalizable {
public:
    FilesSizeViewControllerLocalizable() = delete;

    static QString selectedLabel();
    static QString fileLabel();
    // "Item" for a count of 1, else "Items"; a table may give a format with %d.
    static QString itemsCountLabel(qint64 count);
    static QString issuesCountLabel(qint64 count);
    static QString taskLabel(qint64 count);
};
