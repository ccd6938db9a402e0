#pragma once

#include "Space_Atlas/browser/PreviewItem.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QuickLookController;
class SimpleQuickLookPreviewView;

// The application's one preview window: a tool window over the main window that shows
// the first item its controlling QuickLookController offers, under the item's title. It
// opens without taking the focus, so the list keeps its keys; keys pressed while it has the
// focus go to the controller's key target, which then updates or closes it.
class QuickLookWindow : public QWidget {
public:
    static QuickLookWindow& shared();
    static bool sharedExists();

    // The controller asked for the items; the window keeps showing the last answer after
    // control ends.
    void beginControl(QuickLookController* controller);
    void endControl(QuickLookController* controller);
    QuickLookController* controller() const { return m_controller; }
    // Asks the controller again.
    void reloadData();
    // Shows the window above `owner` (none: on its own), centred on it when it opens.
    void showOver(QWidget* owner);

    std::shared_ptr<const PreviewItem> currentItem() const { return m_current; }
    QString titleText() const;
    SimpleQuickLookPreviewView* previewView() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuickLookWindow();

    QPointer<QuickLookController> m_controller;
    std::shared_ptr<const PreviewItem> m_current;
    QLabel* m_title;
    SimpleQuickLookPreviewView* m_view;
};
