#pragma once

#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListControllerDelegate.h"
#include "Space_Atlas/browser/OutlineListControllerListener.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "support/FakeScheduler.h"

#include <QString>
#include <QStringList>

#include <vector>

// Records what the browsing lists ask of the diagram, the collection, the scan controller
// and the list proxy.
struct RecordingDiagram : ListsDiagram {
    void selectItems(const std::vector<ItemRef>& items) override { selections.push_back(items); }
    void setHiliteOnRadial(const ItemRef& item) override { hovered.push_back(item); }
    void openQuickLookInFinder(const ItemRef& item, const QByteArray&) override { quickLooks.push_back(item); }
    void startDrillInAnimation(FolderSystemItem* folder) override { drills.push_back(folder); }
    // Paths from all calls go into one flat list, so two calls with one path each look the same as
    // one call with two. The bytes are read as UTF-8 to allow comparison with string literals.
    void openFileItemsInFinder(const QByteArrayList& paths) override
    {
        for (const QByteArray& path : paths)
            revealed.append(QString::fromUtf8(path));
    }
    void openItemInfoInFinder(const QByteArrayList& paths) override
    {
        for (const QByteArray& path : paths)
            informed.append(QString::fromUtf8(path));
    }
    void openQuickLookInFinderIfVisible(const ItemRef& item) override { followedQuickLooks.push_back(item); }
    bool isSelectedScanningRoot() const override { return false; }
    void moveFocusToMenu() override { }
    void startScanFolder(const QByteArray&) override { }

    std::vector<std::vector<ItemRef>> selections;
    std::vector<ItemRef> hovered;
    std::vector<ItemRef> quickLooks;
    // Plain pointers that keep nothing alive, so compare them only while the tree that owns the
    // folders exists.
    std::vector<FolderSystemItem*> drills;
    QStringList revealed;
    QStringList informed;
    std::vector<ItemRef> followedQuickLooks;
};

struct RecordingCollection : ListsCollectionActions {
    // Flattens the calls and stores plain pointers, which suits checks by identity; the grouping
    // into calls is lost, and a null item is stored as null.
    void addItemsToCollection(const std::vector<ItemRef>& items) override
    {
        for (const ItemRef& item : items)
            added.push_back(item.get());
    }
    void removeFromCollectionItems(const std::vector<ItemRef>&) override { }
    void doDeleteItemsToTrash(const std::vector<ItemRef>&) override { }
    void doMoveFilesFromArray(const std::vector<ItemRef>&) override { }
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>&) override { }
    void setIsDragging(bool dragging) override { draggingStates.push_back(dragging); }

    std::vector<FileSystemItem*> added;
    std::vector<bool> draggingStates;
};

struct RecordingDelegate : OutlineListControllerDelegate {
    // Counts the request first and then returns answerAlertShown, so a test that needs the other
    // answer must set it to false beforehand.
    bool outlineListControllerWantsToShowGrantAccessDialogueFor(
        OutlineListController&, FolderSystemItem&) override
    {
        ++accessAlerts;
        return answerAlertShown;
    }
    void moveFocusToMenu() override { ++focusMoves; }

    bool answerAlertShown = true;
    int accessAlerts = 0;
    int focusMoves = 0;
};

struct CountingProxy : ActiveListProxy {
    void tableViewSelectionDidChange() override { ++changes; }
    int changes = 0;
};

// Being inline, it can be defined in this header and included by several test sources without
// clashing at link time.
inline QStringList namesOf(const std::vector<ItemRef>& items)
{
    QStringList names;
    for (const ItemRef& item : items)
        names.append(item ? item->name() : QStringLiteral("<null>"));
    return names;
}
