#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// Stands where the platform would blur what lies behind a view: a translucent veil of
// the window colour (or of `tintColor` when set) over whatever is below it.
class BlurTintView : public QWidget {
    Q_OBJECT
public:
    explicit BlurTintView(QWidget* parent = nullptr);

    // The veil's colour; by default the application's window colour at 60 % opacity.
    QColor effectiveTintColor() const;
    std::optional<QColor> tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_tintColor;
};
