/*
 * Pins down the skip list page and the views its rows are made of. Adding, dropping and removing
 * go through the page's own buttons and event handlers, yet the table must stay at zero rows and
 * the defaults file must keep its bytes. The remaining tests cover the cursor during a drag, the
 * pixels painted for a row, and the button a cell shows while hovered.
 */
#include "Space_Atlas/app/PreferencesSkipListView.h"
#include "Space_Atlas/app/SkipListPathCellView.h"
#include "Space_Atlas/app/SkipListPathRowView.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Synchronizing first brings pending changes into the file, so that a comparison can't miss them.
// A file that can't be opened reads as empty, which lets a missing file equal a missing file.
QByteArray defaultsFile()
{
    platform::UserDefaults::standard().synchronize();
    QFile file(platform::UserDefaults::standardFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PreferencesSkipList, WhateverIsAddedOrDroppedTheTableStaysEmptyAndNothingIsStored)
{
    QTemporaryDir folder;
    const QStringList chosen { folder.filePath("a"), folder.filePath("b") };
    int asked = 0;
    // Stands in for the folder chooser, so no dialog opens; the counter proves that the Add button
    // really asked and that its answer was then ignored.
    PreferencesSkipListView page(nullptr, [&](QWidget*) {
        ++asked;
        return chosen;
    });
    page.resize(400, 300);
    page.show();
    // Taken once the page is built and shown, so that only what the later actions write could make
    // a difference.
    const QByteArray before = defaultsFile();

    page.addBtn()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page.tableView()->model()->rowCount(), 0);

    // The drag events keep only a pointer to this data, so it must outlive both of them.
    QMimeData dragged;
    dragged.setUrls({ QUrl::fromLocalFile(folder.path()) });
    QDragEnterEvent enter(
        QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The drag offers both copy and move, so the page itself has to settle on copy.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_EQ(page.cursor().shape(), Qt::DragCopyCursor);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &drop);
    EXPECT_EQ(page.cursor().shape(), Qt::ArrowCursor);

    // Also covers Remove with no row to remove.
    page.removeBtn()->click();
    EXPECT_EQ(page.tableView()->model()->rowCount(), 0);
    EXPECT_EQ(defaultsFile(), before);
}

TEST(PreferencesSkipList, ADragThatLeavesRestoresTheArrow)
{
    PreferencesSkipListView page(nullptr, [](QWidget*) { return QStringList(); });
    QMimeData dragged;
    dragged.setUrls({ QUrl::fromLocalFile("/tmp") });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&page, &leave);
    EXPECT_EQ(page.cursor().shape(), Qt::ArrowCursor);
}

TEST(PreferencesSkipList, RowsAreWhiteOverAGreyLineAndPaleBlueWhenSelected)
{
    QImage image(40, SkipListPathRowView::rowHeight, QImage::Format_ARGB32);
    // Black appears in none of the expected colours, so a pixel left unpainted would fail the
    // checks.
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read and before another painter
        // opens on the same image.
        QPainter painter(&image);
        SkipListPathRowView::drawBackground(painter, image.rect());
    }
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, SkipListPathRowView::rowHeight - 2), QColor(Qt::white));
    // Only the last pixel row is grey: for a height of h, rows 0 to h - 2 are white and row h - 1
    // is the line.
    EXPECT_EQ(image.pixelColor(20, SkipListPathRowView::rowHeight - 1), QColor(246, 246, 246));
    {
        QPainter painter(&image);
        SkipListPathRowView::drawSelection(painter, image.rect());
    }
    EXPECT_EQ(image.pixelColor(3, 3), QColor(231, 243, 255));
}

TEST(SkipListPathCell, TheOpenButtonShowsOnlyWhileHovered)
{
    SkipListPathCellView cell;
    // The button can only count as visible while the cell around it is shown.
    cell.show();
    EXPECT_FALSE(cell.path().has_value());
    cell.onOpenButtonPressed(); // without a path: nothing
    cell.configureWithPath("/tmp");
    EXPECT_EQ(cell.path(), "/tmp");
    cell.setIsHovered(true);
    EXPECT_TRUE(cell.openBtn()->isVisible());
    cell.setIsHovered(false);
    EXPECT_FALSE(cell.openBtn()->isVisible());
}
