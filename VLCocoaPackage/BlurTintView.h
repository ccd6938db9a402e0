#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// Stands where the platform would blur what lies behind a view: a translucent dark veil
// (or `tintColor` when set) that dims whatever is below it.
class BlurTintView : public QWidget {
    Q_OBJECT
public:
    explicit BlurTintView(QWidget* parent = nullptr);

    // The veil under every sheet: the kit's windows are dark, so a covered window dims and
    // keeps its hue instead of turning to the desktop theme's colour. It is the design
    // palette's "dark_2" at 40 %.
    static QColor defaultTintColor();

    QColor effectiveTintColor() const;
    std::optional<QColor> tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_tintColor;
};
