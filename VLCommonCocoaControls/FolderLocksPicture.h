#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The Disk Access page's picture: the protected folders as a list, each with a lock badge,
// closed where this user cannot read the folder and open where it can. Drawn by the program.
class FolderLocksPicture : public QWidget {
public:
    struct Row {
        QString name;
        bool readable = true;
    };

    static constexpr int rowHeight = 44;

    explicit FolderLocksPicture(QWidget* parent = nullptr);

    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }
    // Where the lock badge of a row is drawn.
    QRect badgeRect(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect rowRect(int row) const;
    static void paintFolder(QPainter& painter, const QRectF& area);
    static void paintLock(QPainter& painter, const QRectF& area, bool open);

    std::vector<Row> m_rows;
};
