#pragma once

#include <QList>
#include <QUrl>

class FilesDraggableView;

// Receives the folders dropped on the main window (the scan controller).
class FilesDraggableViewDelegate {
public:
    virtual ~FilesDraggableViewDelegate() = default;
    virtual void filesDraggableView(FilesDraggableView& view, const QList<QUrl>& folders) = 0;
};
