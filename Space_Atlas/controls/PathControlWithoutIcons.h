#pragma once

#include "Space_Atlas/controls/PathControl.h"

// A path control of titles only: its update operations make no icons and setting a URL
// drops the components' icons.
class PathControlWithoutIcons : public PathControl {
public:
    explicit PathControlWithoutIcons(QWidget* parent = nullptr);

    void setUrl(const QUrl& url) override;
    void updateWithUrl(const QUrl& url);
    void updateWithUrl(const QUrl& url, const QUrl& baseUrl);
};
