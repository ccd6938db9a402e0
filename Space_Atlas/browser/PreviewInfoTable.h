#pragma once

#include "Space_Atlas/browser/PreviewParametersList.h"

#include <QWidget>

class QVBoxLayout;

// The preview's information table: one row view per row of the list, name-and-value rows
// and notes, stacked from the top. Rows are facts to read; none can be selected.
class PreviewInfoTable : public QWidget {
public:
    explicit PreviewInfoTable(QWidget* parent = nullptr);

    const PreviewParametersList& info() const { return m_info; }
    // Shows the rows of `info` in place of the earlier ones.
    void setInfo(PreviewParametersList info);
    int numberOfRows() const { return int(m_rows.size()); }
    QWidget* rowView(int row) const { return m_rows.at(std::size_t(row)); }
    int heightOfRow(int row) const;

private:
    QVBoxLayout* m_layout;
    PreviewParametersList m_info;
    std::vector<QWidget*> m_rows;
};
