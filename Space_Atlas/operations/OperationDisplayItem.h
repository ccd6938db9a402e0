#pragma once

#include "Space_Atlas/operations/OperationResult.h"
#include "Space_Atlas/operations/OperationsListItem.h"

#include <QIcon>
#include <QString>

#include <cstdint>

// What a row of the operations list shows of one item.
class OperationDisplayItem : public OperationsListItem {
public:
    virtual QString name() const = 0;
    virtual QIcon icon() const = 0;
    // The path as text to show.
    virtual QString displayPath() const = 0;
    virtual std::uint64_t size() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual OperationResult state() const = 0;
};
