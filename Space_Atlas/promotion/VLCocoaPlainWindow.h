#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The plain window of the news and of the tools catalogue: a title, the content and a close
// button.
class VLCocoaPlainWindow : public QWidget {
    Q_OBJECT
public:
    explicit VLCocoaPlainWindow(const QString& title, QWidget* parent = nullptr);

    QPushButton* closeButton() const { return m_closeButton; }
    // Puts `content` below the title, replacing the content given before.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // Run when the window is about to close, whatever closed it.
    void setWillCloseHandler(std::function<void()> handler) { m_willClose = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QWidget* m_content = nullptr;
    std::function<void()> m_willClose;
};
