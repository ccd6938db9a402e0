#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>

class QWidget;

// Puts a subview into a container over the container's whole area and keeps the chosen
// edges and dimensions of the subview equal to the container's as the container changes
// size. Only the height, width, left and top are honoured; an edge or dimension left out
// keeps what the subview was given on entry.
class PinnedSubviewLayout : public QObject {
public:
    enum Attribute {
        Height = 0x1,
        Width = 0x2,
        Left = 0x4,
        Top = 0x8,
        // Not honoured: accepted so callers can pass any edge set.
        Right = 0x10,
        Bottom = 0x20,
    };
    Q_DECLARE_FLAGS(Attributes, Attribute)

    // The subview is raised above the container's other children. The layout lives as long
    // as the subview; with no honoured attribute none is made and nullptr is returned.
    static PinnedSubviewLayout* addPinnedSubview(QWidget* container, QWidget* subview, Attributes attributes);

    Attributes pinned() const { return m_pinned; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PinnedSubviewLayout(QWidget* container, QWidget* subview, Attributes pinned);
    void apply();

    QPointer<QWidget> m_container;
    QPointer<QWidget> m_subview;
    Attributes m_pinned;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PinnedSubviewLayout::Attributes)
