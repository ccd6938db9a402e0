#pragma once

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/DiagramSegmentInfoPopoverVC.h"
#include "VLCommonCocoaControls/DiagramSegmentUIConfigurator.h"
#include "VLCommonCocoaControls/DiskDiagramDelegate.h"
#include "VLCommonCocoaControls/EnumWithCategoryDescription.h"
#include "VLCommonCocoaControls/FormatByteCount.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// One segment of the segmented usage bar: a strip in its category's colour, hidden until its
// first size arrives. Hovering shows a popover "name: size" above it; a press and release
// hand its category to `openCategory`. Its width is set by the bar and shown through
// `displayedWidth`, which the bar animates.
template <typename T> class UniversalDiagramSegmentView : public ColoredView {
public:
    using Description = EnumWithCategoryDescription<T>;

    explicit UniversalDiagramSegmentView(QWidget* parent = nullptr)
        : ColoredView(parent)
        , m_popoverVC(std::make_unique<DiagramSegmentInfoPopoverVC>())
    {
        setMouseTracking(true);
        setupPopover();
        hide();
    }

    ~UniversalDiagramSegmentView() override = default;

    DiskDiagramDelegate* delegate() const { return m_delegate; }
    void setDelegate(DiskDiagramDelegate* delegate) { m_delegate = delegate; }

    DiagramSegmentInfoPopoverVC* popoverVC() const { return m_popoverVC.get(); }
    bool isPopoverShown() const { return m_popoverVC && m_popoverVC->isVisible(); }

    bool isMouseOverView() const { return m_isMouseOverView; }
    bool isMouseDown() const { return m_isMouseDown; }

    // The share of the bar the segment should take; the bar animates `displayedWidth` to it.
    double segmentWidth() const { return m_width; }
    // True when the value differed and the bar has to move the segment.
    bool setSegmentWidth(double width)
    {
        if (width == m_width)
            return false;
        m_width = width;
        return true;
    }
    double displayedWidth() const { return m_displayedWidth; }
    void setDisplayedWidth(double width) { m_displayedWidth = width; }
    // A new width animation replaces the one running: only the latest writes the width.
    int beginWidthAnimation() { return ++m_widthAnimation; }
    bool isCurrentWidthAnimation(int animation) const { return animation == m_widthAnimation; }

    bool isLoaded() const { return m_isLoaded; }
    void setLoaded(bool loaded)
    {
        const bool changed = loaded && !m_isLoaded;
        m_isLoaded = loaded;
        if (!changed)
            return;
        if (m_delegate)
            m_delegate->increaseLoadedSegmentsCount();
        show();
    }

    std::optional<qint64> size() const { return m_size; }
    void setSize(std::optional<qint64> size)
    {
        if (!size)
            return;
        const std::optional<qint64> previous = m_size;
        m_size = size;
        if (!previous) {
            setLoaded(true);
            if (m_delegate)
                m_delegate->addToOverallSize(*size);
        } else if (*previous == *size) {
            return;
        } else if (m_delegate) {
            m_delegate->addToOverallSize(*size - *previous);
        }
        if (m_delegate)
            m_delegate->updateSegmentsWidth();
    }

    std::optional<T> categoryType() const { return m_categoryType; }
    void setCategoryType(std::optional<T> category)
    {
        m_categoryType = category;
        setBackgroundColor(category ? Description::categoryColor(*category) : QColor());
    }

    const std::function<void(T)>& openCategory() const { return m_openCategory; }
    void setOpenCategory(std::function<void(T)> handler) { m_openCategory = std::move(handler); }

    const std::optional<DiagramSegmentUIConfigurator<T>>& styleConfigurator() const
    {
        return m_styleConfigurator;
    }
    void setStyleConfigurator(std::optional<DiagramSegmentUIConfigurator<T>> configurator)
    {
        m_styleConfigurator = std::move(configurator);
        applyStyleConfigurator();
    }
    void applyStyleConfigurator()
    {
        if (!m_styleConfigurator)
            return;
        m_shadow = m_styleConfigurator->shadow;
        update();
    }
    const std::optional<Shadow>& shadow() const { return m_shadow; }

    // After the widths have moved: the popover stays only while the pointer is still over
    // the segment.
    void updateTrackingArea()
    {
        if (!IsMouseOver::isMouseOverView(this) && m_popoverVC)
            m_popoverVC->hide();
    }

    void showPopover()
    {
        if (!m_popoverVC)
            return;
        const QString name = m_categoryType ? Description::categoryName(*m_categoryType) : QString();
        m_popoverVC->setSizeText(name + QStringLiteral(": ") + formatByteCount(m_size.value_or(0)));
        const QPoint topCentre = mapToGlobal(QPoint(width() / 2, 0));
        m_popoverVC->move(
            topCentre.x() - m_popoverVC->width() / 2, topCentre.y() - m_popoverVC->height() - 4);
        m_popoverVC->show();
    }

    void mouseEntered()
    {
        m_isMouseOverView = true;
        if (cursorChangingEnabled())
            setCursor(Qt::PointingHandCursor);
        showPopover();
    }

    void mouseExited()
    {
        m_isMouseOverView = false;
        // Closed at once, without a fade.
        if (m_popoverVC)
            m_popoverVC->hide();
        if (cursorChangingEnabled())
            setCursor(Qt::ArrowCursor);
    }

    // The base class's handling first, as for every mouse event.
    void mousePressed() { m_isMouseDown = true; }
    void mouseReleased()
    {
        if (m_isMouseDown && m_categoryType && m_openCategory)
            m_openCategory(*m_categoryType);
        m_isMouseDown = false;
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        ColoredView::enterEvent(event);
        mouseEntered();
    }
    void leaveEvent(QEvent* event) override
    {
        ColoredView::leaveEvent(event);
        mouseExited();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        ColoredView::mouseMoveEvent(event);
        if (cursorChangingEnabled())
            setCursor(m_isMouseOverView ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        ColoredView::mousePressEvent(event);
        mousePressed();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        ColoredView::mouseReleaseEvent(event);
        mouseReleased();
    }
    void paintEvent(QPaintEvent* event) override
    {
        ColoredView::paintEvent(event);
        if (!m_shadow || !m_shadow->color.isValid())
            return;
        // The shadow of a strip lying just above the segment: it reaches down into the
        // segment by its offset and blur.
        const double depth = std::max(0.0, m_shadow->offset.y() + m_shadow->blurRadius);
        if (depth <= 0.0)
            return;
        QLinearGradient gradient(0, 0, 0, depth);
        gradient.setColorAt(0, m_shadow->color);
        QColor clear = m_shadow->color;
        clear.setAlpha(0);
        gradient.setColorAt(1, clear);
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, width(), depth), gradient);
    }
    void hideEvent(QHideEvent* event) override
    {
        ColoredView::hideEvent(event);
        if (m_popoverVC)
            m_popoverVC->hide();
    }

private:
    void setupPopover() { m_popoverVC->hide(); }
    bool cursorChangingEnabled() const { return m_delegate && m_delegate->isCursorChangingEnabled(); }

    DiskDiagramDelegate* m_delegate = nullptr;
    std::unique_ptr<DiagramSegmentInfoPopoverVC> m_popoverVC;
    bool m_isMouseOverView = false;
    bool m_isMouseDown = false;
    double m_width = 0.0;
    double m_displayedWidth = 0.0;
    int m_widthAnimation = 0;
    bool m_isLoaded = false;
    std::optional<qint64> m_size;
    std::optional<T> m_categoryType;
    std::function<void(T)> m_openCategory;
    std::optional<DiagramSegmentUIConfigurator<T>> m_styleConfigurator;
    std::optional<Shadow> m_shadow;
};
