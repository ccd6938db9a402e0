#pragma once

class QWidget;

// Told when the user starts and ends resizing a side panel with its drag handle. Declared
// here, below the handle's own folder, so that the views of any layer can listen to it.
class ResizePanelViewDelegate {
public:
    virtual ~ResizePanelViewDelegate() = default;
    virtual void resizePanelViewWillResize(QWidget& handle) = 0;
    virtual void resizePanelViewDidResize(QWidget& handle) = 0;
};
