#pragma once

#include "VLCocoaPackage/NSViewWindowDraggable.h"
#include "VLCommonCocoaControls/PopupWindowBackgroundStyle.h"

#include <QColor>

#include <optional>

class QPainter;

// The drawn background of popup windows: an optional solid dark base, the popup fill
// image, an optional header band with rounded upper corners and an optional faded
// border. Like a layer-backed view it clips its drawing to its rounded bounds and strokes
// a one-point layer border on top; a press on it can move its window.
class PopupWindowMainView : public NSViewWindowDraggable {
    Q_OBJECT
public:
    struct PopupGradientBorderConfig {
        QColor firstColor; // at the upper-left corner
        QColor secondColor; // reached at the far corner
        qreal lineWidth = 0;

        bool operator==(const PopupGradientBorderConfig&) const = default;
    };

    explicit PopupWindowMainView(const QRect& frame = {}, QWidget* parent = nullptr);

    qreal headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(qreal height);
    bool drawHeader() const { return m_drawHeader; }
    void setDrawHeader(bool draw);
    PopupWindowBackgroundStyle bgStyleType() const { return m_bgStyleType; }
    void setBgStyleType(PopupWindowBackgroundStyle style);
    bool drawSolidBase() const { return m_drawSolidBase; }
    void setDrawSolidBase(bool draw);
    QColor solidBaseColor() const { return m_solidBaseColor; }
    void setSolidBaseColor(const QColor& color);
    QColor headerColor() const { return m_headerColor; }
    void setHeaderColor(const QColor& color);
    bool drawPopupBackground() const { return m_drawPopupBackground; }
    void setDrawPopupBackground(bool draw);
    // Also the layer's corner radius, changed at once.
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    const std::optional<PopupGradientBorderConfig>& gradientBorderConfig() const
    {
        return m_gradientBorderConfig;
    }
    void setGradientBorderConfig(std::optional<PopupGradientBorderConfig> config);
    // A colour becomes the layer border's colour. None leaves no layer border, so the
    // faded border that such views draw instead is not covered by a uniform line.
    const std::optional<QColor>& solidBorder() const { return m_solidBorder; }
    void setSolidBorder(std::optional<QColor> color);

    // What a layer would hold: the rounded clip and the border drawn over the content.
    qreal layerCornerRadius() const { return m_layerCornerRadius; }
    QColor layerBorderColor() const { return m_layerBorderColor; }
    qreal layerBorderWidth() const { return m_layerBorderWidth; }
    bool layerMasksToBounds() const { return m_layerMasksToBounds; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Base, fill image, header band and faded border, in that order.
    virtual void drawBackground(QPainter& painter);
    void configureLayer();

private:
    qreal m_headerHeight;
    bool m_drawHeader = true;
    PopupWindowBackgroundStyle m_bgStyleType = PopupWindowBackgroundStyle::style_1;
    bool m_drawSolidBase = false;
    QColor m_solidBaseColor;
    QColor m_headerColor;
    bool m_drawPopupBackground = true;
    qreal m_cornerRadius;
    std::optional<PopupGradientBorderConfig> m_gradientBorderConfig;
    std::optional<QColor> m_solidBorder;

    qreal m_layerCornerRadius = 0;
    QColor m_layerBorderColor = Qt::transparent;
    qreal m_layerBorderWidth = 0;
    bool m_layerMasksToBounds = false;
};
