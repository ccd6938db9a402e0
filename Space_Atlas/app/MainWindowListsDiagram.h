#pragma once

#include "Space_Atlas/app/NoScannedVolumeViewControllerListener.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/diagram/RadialController.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class DiagramScanCommands;

// The diagram's side of the browsing lists and of the overview beside it, in the main
// window: path clicks and scan requests go to the diagram controller, folder scans to the
// scan commands, the file manager opens the items' folders, and Tab gives the focus to
// the volume list. The lists' selection and hovered row show in the diagram; `source`
// names the list whose selection this adapter passes on.
class MainWindowListsDiagram : public ListsDiagram, public NoScannedVolumeViewControllerListener {
public:
    MainWindowListsDiagram(std::weak_ptr<RadialController> diagram,
        std::weak_ptr<DiagramScanCommands> commands, QWidget* volumeList,
        RadialController::ListSource source = RadialController::ListSource::BiggestFiles);

    // ListsDiagram.
    void selectItems(const std::vector<ItemRef>& items) override;
    void setHiliteOnRadial(const ItemRef& item) override;
    void openFileItemsInFinder(const QByteArrayList& paths) override;
    bool isSelectedScanningRoot() const override;
    void moveFocusToMenu() override;
    void startScanFolder(const QString& path) override;

    // NoScannedVolumeViewControllerListener.
    void onPathComponentPressedWithUrl(const QUrl& url) override;
    void rightPanelStartScanSelectedItem() override;

private:
    std::weak_ptr<RadialController> m_diagram;
    std::weak_ptr<DiagramScanCommands> m_commands;
    QPointer<QWidget> m_volumeList;
    RadialController::ListSource m_source;
};
