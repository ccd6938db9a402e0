#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QToolButton;

// The path of the diagram's root from the scanned folder down, one flat button per folder
// separated by arrows, in the caption colour. A click on a folder reports its URL.
class RootPathBar : public QWidget {
    Q_OBJECT
public:
    explicit RootPathBar(QWidget* parent = nullptr);

    void setOnComponentPressed(std::function<void(const QUrl& url)> handler)
    {
        m_onComponentPressed = std::move(handler);
    }
    // Shows the folders of `url` from `baseURL` (the scanned folder) down; a URL not below the
    // base shows its own name only.
    void updateWithUrl(const QUrl& url, const QUrl& baseURL);
    const QList<QUrl>& componentUrls() const { return m_urls; }
    QStringList componentTitles() const;
    QToolButton* componentButton(int index) const;

private:
    void clear();

    QHBoxLayout* m_row;
    QList<QUrl> m_urls;
    QList<QToolButton*> m_buttons;
    std::function<void(const QUrl& url)> m_onComponentPressed;
};
