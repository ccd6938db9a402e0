#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Closing the main window quits the program: the guard asks first, as Quit does, and keeps
// the window open when the answer is no (a run the user does not want to stop).
class MainWindowCloseGuard : public QObject {
public:
    MainWindowCloseGuard(QWidget* window, std::function<bool()> mayClose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_mayClose;
};
