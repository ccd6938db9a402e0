/*
 * Turns a folder's path into a row of buttons, rebuilt from nothing at each update.
 * updateWithUrl() first works out the list of paths from the base down, then makes one button per
 * path and keeps its URL at the same index. A trailing stretch stays the last item of the row
 * throughout, which holds the buttons to the left.
 */
#include "Space_Atlas/app/RootPathBar.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

RootPathBar::RootPathBar(QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(8, 0, 8, 0);
    m_row->setSpacing(2);
    m_row->addStretch(1);
}

void RootPathBar::clear()
{
    // The count stops at 1 to spare the stretch. takeAt() only detaches an item, so the widget and
    // its layout item are each deleted here.
    while (m_row->count() > 1) {
        QLayoutItem* item = m_row->takeAt(0);
        delete item->widget();
        delete item;
    }
    m_urls.clear();
    m_buttons.clear();
}

void RootPathBar::updateWithUrl(const QUrl& url, const QUrl& baseURL)
{
    clear();
    // Cleaning drops a trailing slash, so "/Users/" and "/Users" compare as equal.
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QString base = QDir::cleanPath(baseURL.toLocalFile());
    QStringList paths;
    // A common prefix is not enough: "/Users/ab" starts with "/Users/a" but its next character is
    // "b", not a slash, so it is not below it. A base of "/" already ends in the separator. The
    // character at base.size() exists, since a path that starts with the base and differs from it
    // is longer.
    const bool below = path == base
        || (path.startsWith(base)
            && (base.endsWith(QLatin1Char('/')) || path.at(base.size()) == QLatin1Char('/')));
    if (below) {
        paths.append(base);
        // For the base "/Users" and the path "/Users/me/Docs" the rest is "/me/Docs"; skipping the
        // empty part before its first slash leaves "me" and "Docs", which give "/Users/me" and
        // "/Users/me/Docs".
        const QStringList rest = path.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString current = base;
        for (const QString& name : rest) {
            current = current.endsWith(QLatin1Char('/')) ? current + name : current + QLatin1Char('/') + name;
            paths.append(current);
        }
    } else {
        paths.append(path);
    }

    const QColor caption = FigmaColor(FigmaColor::text_caption2__78percents_).color();
    const QFont font = FigmaTextStyle(FigmaTextStyle::style22).data().font();
    for (qsizetype index = 0; index < paths.size(); ++index) {
        if (index > 0) {
            auto* arrow = new QLabel(QStringLiteral("\u203A"));
            arrow->setFont(font);
            QPalette arrowPalette = arrow->palette();
            arrowPalette.setColor(QPalette::WindowText, caption);
            arrow->setPalette(arrowPalette);
            // Index count() - 1 is the place just before the stretch.
            m_row->insertWidget(m_row->count() - 1, arrow);
        }
        const QString& component = paths[index];
        // QFileInfo gives an empty file name for "/", so the root folder is titled with its path.
        const QString title = component == QStringLiteral("/") ? component : QFileInfo(component).fileName();
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        button->setText(title);
        button->setFont(font);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, caption);
        button->setPalette(palette);
        button->setCursor(Qt::PointingHandCursor);
        const QUrl componentUrl = QUrl::fromLocalFile(component);
        // The URL is captured by value for each button, while the handler is read at the click, so
        // one set after the update still works.
        connect(button, &QToolButton::clicked, this, [this, componentUrl] {
            if (m_onComponentPressed)
                m_onComponentPressed(componentUrl);
        });
        m_row->insertWidget(m_row->count() - 1, button);
        m_urls.append(componentUrl);
        m_buttons.append(button);
    }
}

QStringList RootPathBar::componentTitles() const
{
    QStringList titles;
    for (const QToolButton* button : m_buttons)
        titles.append(button->text());
    return titles;
}

QToolButton* RootPathBar::componentButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}
