/*
 * Puts the destination question to the user through a dialog whose parent is a plain pointer, not
 * owned, that must outlive every chooseFolder call.
 */
#pragma once

#include "Space_Atlas/operations/DestinationFolderChooser.h"

class QWidget;

// The destination question as the desktop's folder dialog.
class FileDialogFolderChooser : public DestinationFolderChooser {
public:
    explicit FileDialogFolderChooser(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }

    std::optional<QUrl> chooseFolder(const QString& message, const QString& prompt) override;

private:
    QWidget* m_parent;
};
