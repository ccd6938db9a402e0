/*
 * Shows a list of news items in one window that is built on first use. The items are kept apart
 * from the window, so setItems may be called before there is one, and window() then fills it from
 * the kept list. A link goes from an item's button through openLink to the browser.
 */
#include "Space_Atlas/promotion/NewsDialogWC.h"

#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/ProgramButton.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

NewsDialogWC& NewsDialogWC::sharedController()
{
    static NewsDialogWC* controller = new NewsDialogWC; // lives for the rest of the run
    return *controller;
}

QWidget* NewsDialogWC::window()
{
    if (!m_window) {
        m_window = new VLCocoaPlainWindow(QObject::tr("News"));
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
        setItems(m_items);
        // A window built again after the old one was deleted is centred once more.
        m_placed = false;
    }
    return m_window;
}

void NewsDialogWC::setItems(const QList<NewsFeedItem>& items)
{
    m_items = items;
    // The kept items are enough for now; window() calls back here once it has a window.
    if (!m_window)
        return;
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    if (items.isEmpty()) {
        auto* none = new QLabel(QObject::tr("No news yet."));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none);
    }
    for (const NewsFeedItem& item : items) {
        // The feed's texts are never read as markup.
        auto* title = new QLabel(item.title);
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setWordWrap(true);
        column->addWidget(title);
        auto* text = new QLabel(item.text);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        column->addWidget(text);
        if (item.link) {
            auto* more = new QPushButton(QObject::tr("Learn More"));
            ProgramButton::applyKind(more, ProgramButton::Kind::standard);
            // Copied for the click handler, which runs long after the loop's item reference has
            // ended.
            const QUrl link = *item.link;
            QObject::connect(more, &QPushButton::clicked, more, [this, link] { openLink(link); });
            column->addWidget(more, 0, Qt::AlignLeft);
        }
    }
    // Takes up the spare height, so that a short list stays at the top.
    column->addStretch(1);
    auto* scroller = new QScrollArea;
    // Lets the list follow the window's width, so the wrapped texts break anew when it changes.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(list);
    m_window->setContent(scroller);
}

void NewsDialogWC::openLink(const QUrl& url) const
{
    // Feed links with another scheme are dropped silently.
    if (url.scheme() != QLatin1String("https"))
        return;
    if (m_urlOpener)
        m_urlOpener(url);
    else
        BrowserLink::open(url);
}

void NewsDialogWC::showWindow()
{
    QWidget* shown = window();
    // The first time over the window the user works in; later where the user left it.
    if (!m_placed) {
        m_placed = true;
        WindowCentring::showOverTheActiveWindow(shown);
        return;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void NewsDialogWC::hideItself()
{
    // Does not create a window just to hide it.
    if (m_window && m_window->isVisible())
        m_window->close();
}
