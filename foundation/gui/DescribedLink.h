#pragma once

#include "foundation/DescriptiveTreeItem.h"

#include <QUrl>

#include <optional>

// A leaf of a described tree: a link and what it is for.
class DescribedLink : public DescriptiveTreeItem {
public:
    virtual std::optional<QUrl> url() const = 0;
    virtual QString description() const = 0;

    QString treeDescription() const override { return description(); }
    std::vector<std::shared_ptr<DescriptiveTreeItem>> treeSubitems() const override { return {}; }
    // "URL: <url or No link provided>", a line feed, "Description: <description>".
    QString fullDescription() const override;
};
