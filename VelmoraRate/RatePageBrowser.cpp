/*
 * Limits a text browser to files under one folder and reports activated links as raw text through
 * linkActivated. Mouse and keyboard both end in activateLink, which just emits the signal.
 */
#include "VelmoraRate/RatePageBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

RatePageBrowser::RatePageBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
}

QVariant RatePageBrowser::loadResource(int, const QUrl& name)
{
    if (m_pageFolder.isEmpty() || (!name.scheme().isEmpty() && name.scheme() != QLatin1String("file")))
        return QVariant();
    const QString folder = QFileInfo(m_pageFolder).canonicalFilePath();
    const QString wanted = name.isLocalFile() ? name.toLocalFile() : QDir(m_pageFolder).filePath(name.path());
    // Canonical paths have ".." and symbolic links resolved and are empty for missing files. The
    // added slash matters: for the folder "/a/rate" it keeps out "/a/rate-old/x.png", which a bare
    // prefix test would accept.
    const QString resolved = QFileInfo(wanted).canonicalFilePath();
    if (folder.isEmpty() || resolved.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/')))
        return QVariant();
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    return file.readAll();
}

void RatePageBrowser::activateLink(const QString& href)
{
    Q_EMIT linkActivated(href);
}

void RatePageBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    const QString href
        = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    // Only a left release over a link is kept from the base class; other releases keep their usual
    // handling.
    if (href.isEmpty()) {
        QTextBrowser::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    activateLink(href);
}

void RatePageBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The link under the text cursor is the one that Return or Enter activates.
        const QString href = textCursor().charFormat().anchorHref();
        if (!href.isEmpty()) {
            event->accept();
            activateLink(href);
            return;
        }
    }
    QTextBrowser::keyPressEvent(event);
}
