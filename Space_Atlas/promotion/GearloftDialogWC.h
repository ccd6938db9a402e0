#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class GearloftDialogWC;
class VLCocoaPlainWindow;
class QWidget;

// Told when the tools-catalogue window appears and before it closes.
class GearloftDialogWCDelegate {
public:
    virtual ~GearloftDialogWCDelegate() = default;
    virtual void toolsDialogWCWasPreseted(GearloftDialogWC& controller) = 0;
    virtual void toolsDialogWCWillClose(GearloftDialogWC& controller) = 0;
};

// The window listing the maker's other tools: a plain window with the catalogue's title
// and a close button.
class GearloftDialogWC {
public:
    static GearloftDialogWC& sharedController();

    // The names the catalogue's downloader announces changes with.
    static QString HtmlChangedNotificationName() { return QStringLiteral("GearloftDialogWCHtmlChanged"); }
    static QString MajorVersionUpdatedNotificationName()
    {
        return QStringLiteral("GearloftDialogWCMajorVersionUpdated");
    }

    void setDelegate(std::weak_ptr<GearloftDialogWCDelegate> delegate) { m_delegate = std::move(delegate); }
    // Loads the window when needed.
    QWidget* window();
    void pleaseShowWindow();
    void hideItself();

private:
    GearloftDialogWC() = default;

    QPointer<VLCocoaPlainWindow> m_window;
    std::weak_ptr<GearloftDialogWCDelegate> m_delegate;
};
