#pragma once

#include <QString>
#include <QUrl>

// One thing the preview window shows. An item without URL is shown as its title alone.
class PreviewItem {
public:
    virtual ~PreviewItem() = default;

    // Empty when the item has nothing to load.
    virtual QUrl previewItemURL() const = 0;
    // Empty means the file's name.
    virtual QString previewItemTitle() const { return QString(); }

protected:
    PreviewItem() = default;
};
