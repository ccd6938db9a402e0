#pragma once

#include <QSize>
#include <QtGlobal>

class VLAlertWindowViews;

// The older alert window's four fixed layouts, chosen by the controls it shows, and the pass
// that places its views by the chosen one: the icon at the top left, the title over the text
// right of it, the buttons from the bottom right, the checkbox under the text and the
// read-more link left of the buttons.
class VLAlertWindowLayout {
public:
    enum class Size { standard, withOneActionButton, withCheckbox, withReadMoreLink };

    // The layout distances of one size (points).
    struct Metrics {
        qreal iconLeft, iconTop, iconWidth, iconHeight, titleTop, textTop, textLeft, checkboxTop,
            checkboxBottom, mostRightButtonWidth;
        bool checkboxEnabled;
        QSize window;
    };
    static Metrics metricsFor(Size size);
    const Metrics& metrics() const { return m_metrics; }

    // Takes the size's metrics and gives the window its fixed size.
    void setSize(Size size, const VLAlertWindowViews& views);
    void apply(const VLAlertWindowViews& views) const;

private:
    Metrics m_metrics = metricsFor(Size::standard);
};
