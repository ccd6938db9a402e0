#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Asks the user for the folder a move or copy goes to: a folder-only panel, one selection.
// Main thread only; runs modally.
class DestinationFolderChooser {
public:
    virtual ~DestinationFolderChooser() = default;

    // None when the user cancelled or chose nothing.
    virtual std::optional<QUrl> chooseFolder(const QString& message, const QString& prompt) = 0;

protected:
    DestinationFolderChooser() = default;
};
