#pragma once

#include <QPointer>
#include <QWidget>

// A transient window that explains something next to the view that opened it: it shows
// one content view, opens below a rectangle of that view and closes when the user clicks
// elsewhere. It has no frame of its own; its content draws its look.
class Popover : public QWidget {
    Q_OBJECT
public:
    explicit Popover(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    // The popover takes the view over; a view shown before is deleted.
    void setContentView(QWidget* view);

    // Opens centred below `rect` (in `view`'s coordinates), kept on the view's screen.
    void showRelativeToRect(const QRect& rect, QWidget* view);
    bool isShown() const { return isVisible(); }
    void performClose();

Q_SIGNALS:
    void didClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_contentView;
};
