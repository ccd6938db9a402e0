#pragma once

#include "Space_Atlas/controls/PathControl.h"

// The path of the folder the overview shows, from the scanned volume or folder down,
// every component with the folder's icon. It never takes keyboard focus.
class VLPathControl : public PathControl {
    Q_OBJECT
public:
    explicit VLPathControl(QWidget* parent = nullptr);

    void updateWithUrl(const QUrl& url);
    void updateWithUrl(const QUrl& url, const QUrl& baseUrl);
};
