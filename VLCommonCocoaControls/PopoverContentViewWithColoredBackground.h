#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class PopoverBackgroundView;

// The root of a popover's content: once shown it puts a background view behind everything
// else, so the whole popover is painted in `backgroundColor`.
class PopoverContentViewWithColoredBackground : public QWidget {
public:
    explicit PopoverContentViewWithColoredBackground(QWidget* parent = nullptr);

    PopoverBackgroundView* backgroundView() const;
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<PopoverBackgroundView> m_backgroundView;
    QColor m_backgroundColor;
};
