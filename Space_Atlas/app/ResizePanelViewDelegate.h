#pragma once

class ResizePanelView;

// Told when the user starts and ends resizing the side panel.
class ResizePanelViewDelegate {
public:
    virtual ~ResizePanelViewDelegate() = default;
    virtual void resizePanelViewWillResize(ResizePanelView& view) = 0;
    virtual void resizePanelViewDidResize(ResizePanelView& view) = 0;
};
