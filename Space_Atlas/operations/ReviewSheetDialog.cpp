/*
 * Closes the sheet on reject() unless the callback, when set, answers true.
 */
#include "Space_Atlas/operations/ReviewSheetDialog.h"

ReviewSheetDialog::ReviewSheetDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet)
{
}

void ReviewSheetDialog::reject()
{
    if (m_refusesToClose && m_refusesToClose())
        return;
    QDialog::reject();
}
