#pragma once

class QKeyEvent;

// Told by a list view about the row under the pointer and the keys it receives. The volume
// list sends only processKeyDownWith; the browsing lists send all four.
class HighlightedRowChangesListener {
public:
    virtual ~HighlightedRowChangesListener() = default;
    // The row under the pointer changed (-1: none).
    virtual void outlineViewDidChange(int row) = 0;
    // Yes when the listener handled the key, so the view must not.
    virtual bool processKeyDownWith(QKeyEvent& event) = 0;
    virtual void outlineBecomeFirstResponderOnMouseDownEvent() { }
    virtual void onDisabledOutlinePressed() { }
};
