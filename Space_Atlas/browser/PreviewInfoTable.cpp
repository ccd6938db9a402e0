#include "Space_Atlas/browser/PreviewInfoTable.h"

#include "Space_Atlas/browser/PreviewParameterCellView.h"
#include "Space_Atlas/browser/PreviewTagCellView.h"

#include <QVBoxLayout>

#include <algorithm>

PreviewInfoTable::PreviewInfoTable(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

int PreviewInfoTable::heightOfRow(int row) const
{
    return m_info.displayItems().at(std::size_t(row)).kind == PreviewParameter::Kind::tag
        ? PreviewTagCellView::rowHeight
        : PreviewParameterCellView::rowHeight;
}

void PreviewInfoTable::setInfo(PreviewParametersList info)
{
    m_info = std::move(info);
    for (QWidget* row : m_rows)
        delete row;
    m_rows.clear();
    int index = 0;
    std::vector<PreviewParameterCellView*> parameterRows;
    for (const PreviewParameter& parameter : m_info.displayItems()) {
        QWidget* row = nullptr;
        if (parameter.kind == PreviewParameter::Kind::tag) {
            auto* cell = new PreviewTagCellView(this);
            cell->configure(parameter.value);
            row = cell;
        } else {
            auto* cell = new PreviewParameterCellView(this);
            cell->configure(parameter.name, parameter.value, parameter.compactValue);
            parameterRows.push_back(cell);
            row = cell;
        }
        m_layout->insertWidget(index++, row);
        // Shown now, not in a later turn as a layout does on its own: the list that places
        // the panel reads the panel's height right after configuring it.
        row->show();
        m_rows.push_back(row);
    }
    // The names stand whole in one column; only the values give way.
    int nameColumn = 0;
    for (const PreviewParameterCellView* cell : parameterRows)
        nameColumn = std::max(nameColumn, cell->nameWidth());
    for (PreviewParameterCellView* cell : parameterRows)
        cell->setNameColumnWidth(nameColumn);
}
