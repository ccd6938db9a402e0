#pragma once

#include <QString>

// One line of a category's detail page: what is counted and its value.
struct DiskUsageDetailedInfoSectionItem {
    QString name;
    QString value;
};
