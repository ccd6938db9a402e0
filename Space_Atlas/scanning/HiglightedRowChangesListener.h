#pragma once

class QAbstractItemView;
class QKeyEvent;

// Told by a list view about its highlighted row and the keys it receives. The volume list
// sends only processKeyDownWith.
class HiglightedRowChangesListener {
public:
    virtual ~HiglightedRowChangesListener() = default;
    virtual void outlineViewDidChange(QAbstractItemView& view) = 0;
    // Yes when the listener handled the key, so the view must not.
    virtual bool processKeyDownWith(QKeyEvent& event) = 0;
    virtual void outlineBecomeFirstResponderOnMouseDownEvent() { }
    virtual void onDisabledOutlinePressed() { }
};
