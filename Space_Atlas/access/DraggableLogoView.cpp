/*
 * Turns a left press on the icon into a drag of the program file's URL. mousePressEvent builds the
 * drag, waits for it to end and then calls notifyIfAccessGranted, which runs the access test and
 * tells the listener only on success.
 */
#include "Space_Atlas/access/DraggableLogoView.h"

#include "Space_Atlas/access/FullDiskAccessManager.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DraggableLogoView::DraggableLogoView(QWidget* parent, std::function<bool()> accessTest)
    : QLabel(parent)
    , m_bundleUrl(QUrl::fromLocalFile(QCoreApplication::applicationFilePath()))
    , m_accessTest(accessTest ? std::move(accessTest) : std::function<bool()>([] {
        return FullDiskAccessManager::fullAccessGranted();
    }))
{
    setCursor(Qt::OpenHandCursor);
}

QMimeData* DraggableLogoView::makeMimeData() const
{
    auto* data = new QMimeData;
    data->setUrls({ m_bundleUrl });
    return data;
}

void DraggableLogoView::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Qt deletes the drag object itself, and setMimeData takes over the data made without a
    // parent.
    auto* drag = new QDrag(this);
    drag->setMimeData(makeMimeData());
    if (!pixmap().isNull())
        drag->setPixmap(pixmap());
    // exec returns once the drag is over, dropped or cancelled, so the test runs in both cases.
    drag->exec(Qt::LinkAction);
    notifyIfAccessGranted();
}

void DraggableLogoView::notifyIfAccessGranted()
{
    if (!m_accessTest())
        return;
    if (const std::shared_ptr<DraggableLogoViewListener> listener = m_listener.lock())
        listener->accessGrantedAfterDrag();
}
