#pragma once

#include <QString>

#include <memory>
#include <vector>

// A node of a described tree: a link or a collection of links and collections.
class DescriptiveTreeItem {
public:
    virtual ~DescriptiveTreeItem() = default;
    virtual QString treeDescription() const = 0;
    virtual std::vector<std::shared_ptr<DescriptiveTreeItem>> treeSubitems() const = 0;
    // A collection's text: "Collection description: <description>", a blank line, then the
    // text of every subitem, a blank line apart, each line indented by four blanks.
    virtual QString fullDescription() const;
};
