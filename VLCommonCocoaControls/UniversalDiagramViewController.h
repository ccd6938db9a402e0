#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/DiagramUIConfigurator.h"
#include "VLCommonCocoaControls/DiskDiagramDelegate.h"
#include "VLCommonCocoaControls/UniversalDiagramSegmentView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>

// A horizontal bar showing how a total of bytes splits over the cases of T: one segment per
// case, in case order, each as wide as its share of the sizes known so far. A segment stays
// hidden until its first size; every size change moves all sized segments to their new
// widths over 0.5 s. The bar knows nothing of disks: T only brings colours and names.
template <typename T> class UniversalDiagramViewController : public QWidget, public DiskDiagramDelegate {
public:
    using Segment = UniversalDiagramSegmentView<T>;
    using Description = EnumWithCategoryDescription<T>;
    static constexpr double stackSpacing = 2.0;
    static constexpr double widthAnimationDuration = 0.5;

    explicit UniversalDiagramViewController(QWidget* parent = nullptr)
        : QWidget(parent)
        , m_segmentsStackView(new QWidget(this))
    {
        awakeFromNib();
    }

    QWidget* segmentsStackView() const { return m_segmentsStackView; }
    const std::map<T, Segment*>& segments() const { return m_segments; }
    qint64 overallSize() const { return m_overallSize; }
    qint8 amountOfLoadedSegments() const { return m_amountOfLoadedSegments; }

    bool isCursorChangingEnabled() const override { return m_isCursorChangingEnabled; }
    void setCursorChangingEnabled(bool enabled) override { m_isCursorChangingEnabled = enabled; }

    // The stack fills the bar. Its width less the spacing between loaded segments: hidden ones take no room.
    double availableWidth() const { return width() - stackSpacing * (m_amountOfLoadedSegments - 1); }

    // Nothing for a category without a segment.
    void setSegmentSize(T category, qint64 size)
    {
        const auto found = m_segments.find(category);
        if (found != m_segments.end())
            found->second->setSize(size);
    }

    // Totals stop at the largest signed 64-bit count instead of wrapping.
    void addToOverallSize(qint64 delta) override
    {
        std::lock_guard guard(m_lock);
        qint64 sum = 0;
        if (__builtin_add_overflow(m_overallSize, delta, &sum))
            sum = delta > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        m_overallSize = sum;
    }

    void increaseLoadedSegmentsCount() override
    {
        std::lock_guard guard(m_lock);
        if (m_amountOfLoadedSegments < std::numeric_limits<qint8>::max())
            ++m_amountOfLoadedSegments;
    }

    // Every sized segment takes its share of the available width, moving there in one 0.5 s
    // group. With nothing to share (an overall size of 0 or less) the widths are 0.
    void updateSegmentsWidth() override
    {
        std::vector<AnimationGroup::Track> tracks;
        for (auto& [category, segment] : m_segments) {
            if (!segment->size())
                continue;
            const double width = shareOfAvailableWidth(*segment->size());
            if (!segment->setSegmentWidth(width))
                continue;
            QPointer<QWidget> alive(segment);
            const int animation = segment->beginWidthAnimation();
            tracks.push_back(
                { segment->displayedWidth(), width, [this, alive, segment, animation](double value) {
                     if (!alive || !segment->isCurrentWidthAnimation(animation))
                         return;
                     segment->setDisplayedWidth(value);
                     layoutSegments();
                 } });
        }
        QPointer<QWidget> self(this);
        AnimationGroup::run(
            this, widthAnimationDuration, std::move(tracks),
            [this, self] {
                if (!self)
                    return;
                for (auto& [category, segment] : m_segments)
                    segment->updateTrackingArea();
            },
            m_clock);
    }

    const std::optional<DiagramUIConfigurator<T>>& styleConfigurator() const { return m_styleConfigurator; }
    void setStyleConfigurator(std::optional<DiagramUIConfigurator<T>> configurator)
    {
        m_styleConfigurator = std::move(configurator);
        applyStyleConfigurator();
    }

    void applyStyleConfigurator()
    {
        if (!m_styleConfigurator)
            return;
        m_borderWidth = m_styleConfigurator->borderWidth;
        m_borderColor = m_styleConfigurator->borderColor.value_or(QColor());
        m_cornerRadius = m_styleConfigurator->cornerRadius;
        m_segmentsStackView->setGeometry(rect());
        updateShape();
        if (const auto& segmentStyle = m_styleConfigurator->segmentsUIConfigurator) {
            if (!segmentStyle->segmentTypeToApply) {
                for (auto& [category, segment] : m_segments)
                    segment->setStyleConfigurator(segmentStyle);
            } else if (const auto found = m_segments.find(*segmentStyle->segmentTypeToApply);
                       found != m_segments.end()) {
                found->second->setStyleConfigurator(segmentStyle);
            }
        }
        if (const auto& popoverStyle = m_styleConfigurator->segmentPopoverUIConfigurator)
            for (auto& [category, segment] : m_segments)
                if (segment->popoverVC())
                    segment->popoverVC()->setStyleConfigurator(popoverStyle);
        update();
    }

    double cornerRadius() const { return m_cornerRadius; }

    // The clock of the width animations (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock) { m_clock = std::move(clock); }
    const AnimationLayer::Clock& clock() const { return m_clock; }

protected:
    // A new width shares the bar out again at once: the segments keep their shares.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            for (auto& [category, segment] : m_segments) {
                if (!segment->size())
                    continue;
                segment->beginWidthAnimation();
                segment->setSegmentWidth(shareOfAvailableWidth(*segment->size()));
                segment->setDisplayedWidth(segment->segmentWidth());
            }
        layoutSegments();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_borderWidth <= 0.0 || !m_borderColor.isValid() || m_borderColor.alpha() == 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = m_borderWidth;
        painter.setPen(QPen(m_borderColor, w));
        painter.drawRoundedRect(
            QRectF(w / 2, w / 2, width() - w, height() - w), m_cornerRadius, m_cornerRadius);
    }

    // Places the visible segments side by side, each as wide as it is shown now.
    void layoutSegments()
    {
        if (m_segmentsStackView->geometry() != rect()) {
            m_segmentsStackView->setGeometry(rect());
            updateShape();
        }
        double x = 0.0;
        for (const T category : Description::allCases()) {
            const auto found = m_segments.find(category);
            if (found == m_segments.end() || found->second->isHidden())
                continue;
            Segment* segment = found->second;
            const double w = std::max(0.0, segment->displayedWidth());
            const int left = static_cast<int>(std::lround(x));
            const int right = static_cast<int>(std::lround(x + w));
            segment->setGeometry(left, 0, right - left, m_segmentsStackView->height());
            x += w + stackSpacing;
        }
    }

private:
    double shareOfAvailableWidth(qint64 size) const
    {
        if (m_overallSize <= 0)
            return 0.0;
        const double share = static_cast<double>(size) / static_cast<double>(m_overallSize);
        return std::isfinite(share) ? std::max(0.0, availableWidth()) * share : 0.0;
    }

    void awakeFromNib()
    {
        m_cornerRadius = 4.0;
        setupSegments();
        updateShape();
    }

    void setupSegments()
    {
        for (const T category : Description::allCases()) {
            auto* segment = new Segment(m_segmentsStackView);
            segment->setCategoryType(category);
            segment->setDelegate(this);
            m_segments[category] = segment;
        }
    }

    // The bar clips its segments to its rounded bounds.
    void updateShape()
    {
        if (width() <= 0 || height() <= 0)
            return;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        m_segmentsStackView->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

    QWidget* m_segmentsStackView;
    std::mutex m_lock;
    bool m_isCursorChangingEnabled = true;
    std::map<T, Segment*> m_segments;
    qint64 m_overallSize = 0;
    qint8 m_amountOfLoadedSegments = 0;
    std::optional<DiagramUIConfigurator<T>> m_styleConfigurator;
    double m_cornerRadius = 4.0;
    double m_borderWidth = 0.0;
    QColor m_borderColor;
    AnimationLayer::Clock m_clock;
};
