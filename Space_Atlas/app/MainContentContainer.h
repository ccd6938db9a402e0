#pragma once

#include <QPointer>
#include <QWidget>

// Holds the main window's content below the drop area; the content view is what it holds.
class MainContentContainer : public QWidget {
public:
    explicit MainContentContainer(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    void setContentView(QWidget* view) { m_contentView = view; }

private:
    QPointer<QWidget> m_contentView;
};
