#pragma once

#include "VLCommonCocoaControls/DraggableLogoViewListener.h"
#include "foundation/WeakReference.h"

#include <QLabel>
#include <QUrl>

#include <functional>

class QMimeData;

// The application's icon, dragged out as a link to the application's program file; when
// the drag ends, access is tested again and the listener hears when it is granted.
class DraggableLogoView : public QLabel {
public:
    // `accessTest` empty: FullDiskAccessManager.
    explicit DraggableLogoView(QWidget* parent = nullptr, std::function<bool()> accessTest = {});

    const QUrl& bundleUrl() const { return m_bundleUrl; }
    void setListener(WeakReference<DraggableLogoViewListener> listener) { m_listener = std::move(listener); }

    // What a drag carries: the program file's URL.
    QMimeData* makeMimeData() const;
    void notifyIfAccessGranted();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QUrl m_bundleUrl;
    std::function<bool()> m_accessTest;
    WeakReference<DraggableLogoViewListener> m_listener { std::weak_ptr<DraggableLogoViewListener>() };
};
