/*
 * Asks for a destination folder in an application-modal Qt dialog and blocks until it closes,
 * answering with the chosen URL or with nothing.
 */
#include "Space_Atlas/operations/FileDialogFolderChooser.h"

#include "VLCommonCocoaControls/ProgramPalette.h"

#include <QFileDialog>

std::optional<QUrl> FileDialogFolderChooser::chooseFolder(const QString& message, const QString& prompt)
{
    QFileDialog dialog(m_parent, message);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    dialog.setWindowModality(Qt::ApplicationModal);
    ProgramPalette::applyTo(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QUrl> chosen = dialog.selectedUrls();
    // An accepted dialog can still yield no usable URL; the caller sees that just like a cancel.
    if (chosen.isEmpty() || !chosen.first().isValid())
        return std::nullopt;
    return chosen.first();
}
