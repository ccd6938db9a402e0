#pragma once

#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/CopiedFileItem.h"

#include <QByteArrayList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FileSystemItem;
class OperationsManager;

// What a command asks of the list of selected items: a row's checkbox adds its tree item
// to the list or takes it out; the operations manager asks for the destination, has the
// sheet shown, reports the running action and hands over the results. Main thread only.
class CollectionAccessProtocol {
public:
    // The copied or moved items per destination folder, folders in the order of their
    // first item, each folder's items in item order.
    using CreatedFiles = std::vector<std::pair<QUrl, std::vector<CopiedFileItem>>>;

    virtual ~CollectionAccessProtocol() = default;
    virtual void setSelected(bool selected, FileSystemItem* item) = 0;

    // The folder the items go to: the Trash for remove, a folder the user picks for move and
    // copy; an empty address when there is none (the user is told), none when the user cancelled.
    virtual std::optional<QUrl> askDestinationFolderForAction(CollectionAction action) = 0;
    // The command's results: the created items for the tree, the paths that left the tree,
    // the paths that leave the list.
    virtual void updateOnOperationComplete(
        const CreatedFiles& created, const QByteArrayList& removedPaths, const QByteArrayList& processedPaths)
        = 0;
    // Makes the review or result sheet for the manager and presents it.
    virtual void operationModelShowUI(const std::shared_ptr<OperationsManager>& manager) = 0;
    virtual void operationModelDidStartAction(CollectionAction action) = 0;
    // The command is over; without the sheet the collection lets the manager go.
    virtual void operationModelDidFinishWithUI(bool withUI) = 0;
};
