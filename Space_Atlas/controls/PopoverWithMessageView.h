#pragma once

#include <QPointer>
#include <QWidget>

#include "Space_Atlas/controls/Popover.h"

// The content view of a message popover: it takes the keyboard, closes its popover on
// Escape and swallows every other key.
class PopoverWithMessageView : public QWidget {
public:
    explicit PopoverWithMessageView(QWidget* parent = nullptr);

    Popover* popover() const { return m_popover; }
    void setPopover(Popover* popover) { m_popover = popover; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<Popover> m_popover;
};
