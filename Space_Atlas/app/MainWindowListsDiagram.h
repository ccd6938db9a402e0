#pragma once

#include "Space_Atlas/app/NoScannedVolumeViewControllerListener.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/diagram/RadialController.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class DiagramScanCommands;

// The diagram's side of the browsing lists and of the overview beside it, in the main
// window: path clicks, scan requests and drills go to the diagram controller, folder scans
// to the scan commands, the file manager shows the items and their information, the
// preview window shows them, and Tab gives the focus to the volume list. The lists'
// selection and hovered row show in the diagram; each list has an adapter of its own, and
// `source` names the list whose selection it passes on.
class MainWindowListsDiagram : public ListsDiagram, public NoScannedVolumeViewControllerListener {
public:
    MainWindowListsDiagram(std::weak_ptr<RadialController> diagram,
        std::weak_ptr<DiagramScanCommands> commands, QWidget* volumeList,
        RadialController::ListSource source);

    // ListsDiagram.
    void selectItems(const std::vector<ItemRef>& items) override;
    void setHiliteOnRadial(const ItemRef& item) override;
    void openFileItemsInFinder(const QByteArrayList& paths) override;
    void openItemInfoInFinder(const QByteArrayList& paths) override;
    void openQuickLookInFinder(const ItemRef& item, const QByteArray& path) override;
    void startDrillInAnimation(FolderSystemItem* folder) override;
    void openQuickLookInFinderIfVisible(const ItemRef& item) override;
    bool isSelectedScanningRoot() const override;
    void moveFocusToMenu() override;
    void startScanFolder(const QByteArray& path) override;

    // NoScannedVolumeViewControllerListener.
    void onPathComponentPressedWithUrl(const QUrl& url) override;
    void rightPanelStartScanSelectedItem() override;

private:
    std::weak_ptr<RadialController> m_diagram;
    std::weak_ptr<DiagramScanCommands> m_commands;
    QPointer<QWidget> m_volumeList;
    RadialController::ListSource m_source;
};
