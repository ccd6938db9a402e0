#pragma once

#include "Space_Atlas/browser/PreviewItem.h"
#include "Space_Atlas/browser/PreviewType.h"

#include <QString>

#include <cstdint>

// What the preview panel and its loader read of an item.
class VLPreviewItem : public PreviewItem {
public:
    virtual PreviewType previewType() const = 0;
    virtual QString displayName() const = 0;
    virtual std::int64_t itemSize() const = 0;
    // A folder that is not a package.
    virtual bool isDirectory() const = 0;
};
