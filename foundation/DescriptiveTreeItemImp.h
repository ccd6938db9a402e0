/*
 * Stores a text and a list of subitems for a described collection. The tree methods forward to the
 * virtual description and subitems, so a subclass that overrides those also changes what
 * fullDescription prints. Subitems must not be null, as fullDescription dereferences each.
 */
#pragma once

#include "foundation/DescriptiveTreeItem.h"

// A described collection; the application's link tables derive from it.
class DescriptiveTreeItemImp : public DescriptiveTreeItem {
public:
    DescriptiveTreeItemImp(QString description, std::vector<std::shared_ptr<DescriptiveTreeItem>> subitems)
        : m_description(std::move(description))
        , m_subitems(std::move(subitems))
    {
    }

    virtual QString description() const { return m_description; }
    virtual std::vector<std::shared_ptr<DescriptiveTreeItem>> subitems() const { return m_subitems; }

    QString treeDescription() const override { return description(); }
    std::vector<std::shared_ptr<DescriptiveTreeItem>> treeSubitems() const override { return subitems(); }

private:
    QString m_description;
    std::vector<std::shared_ptr<DescriptiveTreeItem>> m_subitems;
};
