/*
 * Leaves the painting of rows to their cell widgets, and gives the view only a row's size, read
 * from the model, and the cell's place.
 */
#include "Space_Atlas/scanning/VolumeItemRowView.h"

VolumeItemRowView::VolumeItemRowView(QObject* parent)
    : QStyledItemDelegate(parent)
{
    setObjectName(identifier());
}

const QString& VolumeItemRowView::identifier()
{
    static const QString name = QStringLiteral("VolumeItemRowView");
    return name;
}

void VolumeItemRowView::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const { }

QSize VolumeItemRowView::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A model that gives no size hint yields an invalid QSize here, not a default height.
    return index.data(Qt::SizeHintRole).toSize();
}

void VolumeItemRowView::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
