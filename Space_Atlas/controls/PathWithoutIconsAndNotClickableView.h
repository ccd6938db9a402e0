#pragma once

#include "Space_Atlas/controls/PathControl.h"

// The parent-folder path inside a list row: titles only, a leading component that says
// nothing (the volume before "Applications", the user's own home folder before one of its
// standard folders) left out. It never takes focus; clicks and the context menu go to
// the row beneath it.
class PathWithoutIconsAndNotClickableView : public PathControl {
public:
    // The standard folders of a home folder, compared exactly.
    static const QStringList& standardHomeFolderNames();

    explicit PathWithoutIconsAndNotClickableView(QWidget* parent = nullptr);

    void setUrl(const QUrl& url) override;
    // Titles straight from the path's components, without the users' folder.
    virtual void updateItemsWithUrl(const QUrl& url);
    virtual void trimLeadingComponent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void removeItemImages();
};
