#pragma once

#include "VLCommonCocoaControls/GrantAccessHelpViewType.h"

#include <QPointer>
#include <QWidget>

#include <array>

// Places up to three magnifier insets over the settings pane, each in its own container
// with a soft shadow behind it: the first over the tab strip, the second over the list of
// applications, the third over the lock. Positions are in the pane's design points
// (370 x 325), drawn at `designScale`.
class GAHelpLayoutViewController : public QWidget {
public:
    explicit GAHelpLayoutViewController(QWidget* parent = nullptr);

    // The given views go into the matching containers; earlier ones are forgotten.
    void setStepViews(QWidget* first, QWidget* second, QWidget* third, GrantAccessHelpViewType type);

    GrantAccessHelpViewType viewType() const { return m_viewType; }
    QWidget* container(int index) const { return m_containers[std::size_t(index)]; }
    QWidget* stepView(int index) const { return m_views[std::size_t(index)]; }

    // The shadow path's rectangle and corner radius of a container, by kind (0, 1, 2).
    static QRectF shadowRect(const QRectF& container, int kind, qreal* radius);

    void setDesignScale(qreal scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutContainers();

    std::array<QWidget*, 3> m_containers {};
    std::array<QPointer<QWidget>, 3> m_views;
    GrantAccessHelpViewType m_viewType = GrantAccessHelpViewType::empty;
    qreal m_designScale = 1.0;
};
