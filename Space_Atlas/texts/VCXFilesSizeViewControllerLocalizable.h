#pragma once

#include <QString>

// Texts of the footer of the Selected list. Reads the application's table
// "FilesSizeViewControllerLocalizable", never the package table of the same name.
class VCXFilesSizeViewControllerLocalizable {
public:
    VCXFilesSizeViewControllerLocalizable() = delete;

    // "Item" for a count of 1, "Items" otherwise; a table may give a format with %d.
    static QString itemsCountLabel(qint64 count);
    static QString selectedLabel();
};
