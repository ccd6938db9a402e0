#pragma once

#include "VLCocoaPackage/ColoredView.h"

#include <QRectF>

#include <functional>

class QPainter;

// A coloured view whose drawing its owner may replace: with a draw body set, only the body
// draws, given the painter and the dirty rectangle.
class CustomSeparator : public ColoredView {
public:
    using DrawBody = std::function<void(QPainter& painter, const QRectF& dirtyRect)>;

    explicit CustomSeparator(QWidget* parent = nullptr);

    const DrawBody& customDrawBody() const { return m_customDrawBody; }
    void setCustomDrawBody(DrawBody body);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawBody m_customDrawBody;
};
