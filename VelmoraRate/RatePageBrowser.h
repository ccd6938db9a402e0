#pragma once

#include <QTextBrowser>

// Shows a downloaded promotion page (a rate page, the tools catalogue): no script, no network, resources only from the page's own folder. Every
// link the page follows is reported with its text as written (a URL would lowercase an
// "app://" action, which sits where a host name goes), and no link is followed here.
class RatePageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit RatePageBrowser(QWidget* parent = nullptr);

    // The folder resources are read from; none reads nothing.
    void setPageFolder(const QString& folder) { m_pageFolder = folder; }
    QVariant loadResource(int type, const QUrl& name) override;

    // Follows the link as if the user had activated it.
    void activateLink(const QString& href);

Q_SIGNALS:
    void linkActivated(const QString& href);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_pageFolder;
};
