/*
 * Forwards scan commands to the scan controller, which is held weakly: a command that comes after
 * the controller is gone does nothing. The switch to the biggest files goes to the segment view
 * instead.
 */
#include "Space_Atlas/app/MainWindowScanCommands.h"

#include "Space_Atlas/scanning/CSTreeController.h"

MainWindowScanCommands::MainWindowScanCommands(std::weak_ptr<CSTreeController> controller)
    : m_controller(std::move(controller))
{
}

void MainWindowScanCommands::startScanHomeFolder()
{
    if (const auto controller = m_controller.lock())
        controller->startHomeFolder();
}

void MainWindowScanCommands::startScanRootVolume()
{
    if (const auto controller = m_controller.lock())
        controller->startScanRootVolume();
}

void MainWindowScanCommands::startSoftScanHomeFolder(bool softRescan)
{
    if (const auto controller = m_controller.lock())
        controller->softStartHomeFolder(softRescan);
}

void MainWindowScanCommands::startScanFolder(const QByteArray& path)
{
    if (const auto controller = m_controller.lock())
        controller->doScanFolder(path);
}

void MainWindowScanCommands::addFoldersAndScanFirst(const QByteArrayList& paths)
{
    if (const auto controller = m_controller.lock())
        controller->doScanFolders(paths);
}

void MainWindowScanCommands::switch2BiggestTable()
{
    // Segment 1 is the biggest-files list and 0 the column browser. The QPointer is null before
    // setSegmentView and again once the view is destroyed.
    if (m_segments)
        m_segments->setSelectedSegment(1);
}
