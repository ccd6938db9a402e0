#pragma once

class VLEventAnnouncerView;

// Learns the state changes of an event-announcing view. Every operation is optional.
class VLEventAnnouncerViewDelegate {
public:
    virtual ~VLEventAnnouncerViewDelegate() = default;
    virtual void isInKeyWindowChanged(VLEventAnnouncerView&) { }
    virtual void isHoveredChanged(VLEventAnnouncerView&) { }
    virtual void isPressedChanged(VLEventAnnouncerView&) { }
    // A click was released over the view.
    virtual void shouldSelect(VLEventAnnouncerView&) { }
};
