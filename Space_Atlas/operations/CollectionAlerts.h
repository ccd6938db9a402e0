#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class FileSystemItem;
class VLAlert;
namespace platform {
class UserDefaults;
}

// The alerts of the Selected list and its commands, each run modally. Those with a
// suppression box stay silent once the box was ticked: the user defaults keep the choice.
// Main thread only.
class CollectionAlerts {
public:
    // Makes each alert; an alert it does not make counts as cancelled.
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    // The user defaults keys under which a ticked suppression box silences an alert.
    static constexpr const char* suppressFileIsInCollectionKey = "suppressAlertFileIsInCol";
    static constexpr const char* suppressParentIsInCollectionKey = "suppressAlertParentIsInCol";
    static constexpr const char* suppressRemovedChildrenKey = "suppressAlertRemovedChildrenIsInCol";
    static constexpr const char* suppressAlertIsProcessingKey = "suppressAlertIsProcessing";

    // The desktop's alerts when `factory` is empty.
    CollectionAlerts(platform::UserDefaults& defaults, AlertFactory factory);
    CollectionAlerts(const CollectionAlerts&) = delete;
    CollectionAlerts& operator=(const CollectionAlerts&) = delete;

    const AlertFactory& factory() const { return m_factory; }

    // An item was refused or took the place of collected items; names are the items' own.
    void itemIsInCollection(const FileSystemItem& item);
    void parentIsInCollection(const FileSystemItem& parent, const FileSystemItem& item);
    void childrenLeftForFolder(const FileSystemItem& folder);

    // A menu command met a running command, or a running scan.
    void commandIsRunning(CollectionAction action);
    void scanIsRunning(CollectionAction action);
    // Quitting while a command runs: true when the user chose to stop it.
    bool askToStopCommandForQuit();
    // The chosen destination is collected or lies inside a collected folder: true when the
    // user wants to choose another folder.
    bool askForAnotherDestination(CollectionAction action, const QByteArray& path);

private:
    void runSuppressible(
        const char* suppressKey, const QString& message, const QString& informative, const QString& button);
    void run(const QString& message, const QString& informative, const QString& button);

    platform::UserDefaults& m_defaults;
    AlertFactory m_factory;
};
