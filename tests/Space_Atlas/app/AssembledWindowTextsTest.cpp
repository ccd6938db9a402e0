#include "AssembledWindowFixture.h"

#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowViews.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/FileCellView.h"
#include "Space_Atlas/browser/PreviewParameterCellView.h"
#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/scanning/VolumeListText.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QTest>

namespace {

// The window at the size it opens with and at its smallest.
class AssembledWindowTexts : public AssembledWindowFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        AssembledWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        window().resize(GetParam());
        settle(1000);
        ASSERT_EQ(window().size(), GetParam());
    }

    // The widget is shown, lies inside the window, no pane around it cuts it, and it is as
    // large as its text needs.
    void expectWhole(QWidget& widget, const QString& what)
    {
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(widget.isVisible());
        const QRect inWindow(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
        EXPECT_TRUE(widget.window()->rect().contains(inWindow)) << "at " << inWindow.x() << "," << inWindow.y();
        EXPECT_EQ(widget.visibleRegion().boundingRect(), widget.rect());
        const int needed
            = widget.hasHeightForWidth() ? widget.heightForWidth(widget.width()) : widget.sizeHint().height();
        EXPECT_GE(widget.height(), needed);
    }

    // Whether the area of the picture holds text: pixels far from the area's own background.
    static bool hasInk(const QImage& image, const QRect& area)
    {
        const QRect inside = area.intersected(image.rect());
        if (inside.isEmpty())
            return false;
        const QColor background = image.pixelColor(inside.topLeft());
        int ink = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor seen = image.pixelColor(x, y);
                ink += std::abs(seen.lightness() - background.lightness()) > 60;
            }
        }
        return ink >= 3;
    }

    void selectUnscannedWork()
    {
        clickRow(volumeList(), volumeRowOf(work()));
        settle(1000);
    }

};

// The shown widgets of type T in the window (classes without their own meta-object too).
template <typename T>
QList<T*> shownChildren(QWidget& window)
{
    QList<T*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && child->isVisible())
            found.append(typed);
    }
    return found;
}

std::string sizeName(const ::testing::TestParamInfo<QSize>& info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(WindowSizes, AssembledWindowTexts,
    ::testing::Values(QSize(MainWindowViews::defaultWidth, MainWindowViews::defaultHeight),
        QSize(MainWindowViews::minimumWidth, MainWindowViews::minimumHeight)),
    sizeName);

// The access alert keeps its width and grows to show every folder and the advice under them,
// above its checkbox and buttons.
TEST_P(AssembledWindowTexts, TheAccessAlertShowsItsWholeTextForOneAndThreeFolders)
{
    const QStringList folders { pathIn(QStringLiteral("docs")), pathIn(QStringLiteral("media")),
        m_home.home() + QStringLiteral("/A folder with a rather long name to wrap/and a second level") };
    for (const int count : { 1, 3 }) {
        SCOPED_TRACE(count);
        std::shared_ptr<VLAlert> alert;
        GrantAccessAlertManager manager([&alert] { return alert = VLAlert::create(); });
        manager.showGrantAccessIn(&window(), folders.mid(0, count), true, [](bool, bool) { });
        settle(100);
        ASSERT_NE(alert, nullptr);
        QDialog* dialog = alert->window();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 3000));
        auto* look = dynamic_cast<VLCustomAlertWindowImpl*>(alert->customAlertWindow().get());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(dialog->width(), 642);
        AttributedTextLabel& text = *look->informativeTextLabel();
        expectWhole(text, QStringLiteral("informative text"));
        expectWhole(*look->messageTextLabel(), QStringLiteral("message"));
        // The text ends above the checkbox and the buttons.
        EXPECT_LT(text.geometry().bottom(), look->suppressionButton()->geometry().top());
        EXPECT_LT(text.geometry().bottom(), look->responseButton(VLAlertButtonType::Response::first)->geometry().top());
        EXPECT_LE(dialog->height(), window().height());
        // The advice, the last line, is drawn.
        const QImage shown = picture(*dialog);
        const QRect lastLine(text.geometry().left(), text.geometry().bottom() - 18, text.width(), 18);
        EXPECT_TRUE(hasInk(shown, lastLine));
        look->close();
        alert->window()->close();
        alert.reset();
        settle(100);
    }
}

// The overview of a folder not scanned yet: the name, the information rows and the invitation
// to scan, each whole and none over another.
TEST_P(AssembledWindowTexts, TheOverviewOfAnUnscannedFolderFitsWhole)
{
    selectUnscannedWork();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shownChildren<OverviewVolumeViewController>(window()).size() == 1; }, 3000));
    settle(1000);
    OverviewVolumeViewController& panel = *shownChildren<OverviewVolumeViewController>(window()).first();
    expectWhole(*panel.infoLabel(), QStringLiteral("invitation"));
    EXPECT_TRUE(panel.infoLabel()->stringValue().endsWith(QStringLiteral("to review")) == false);
    EXPECT_GT(panel.infoLabel()->height(), panel.infoLabel()->heightForWidth(10'000)) << "wraps to lines";
    QList<QWidget*> rows;
    for (QList<AttributedTextField*> labels : { panel.pLabels(), panel.vLabels() }) {
        for (AttributedTextField* label : labels) {
            if (label->isHidden())
                continue;
            expectWhole(*label, label->stringValue());
            rows.append(label);
        }
    }
    ASSERT_GE(rows.size(), 4);
    for (QWidget* row : rows) {
        for (QWidget* other : rows) {
            if (row != other && row->parentWidget() == other->parentWidget())
                EXPECT_FALSE(row->geometry().intersects(other->geometry()));
        }
    }
    const QImage shown = picture(window());
    const QRect invitation(panel.infoLabel()->mapTo(&window(), QPoint(0, 0)), panel.infoLabel()->size());
    EXPECT_TRUE(hasInk(shown, invitation.adjusted(0, invitation.height() / 2, 0, 0))) << "the second line";
}

// The preview of a file: each name whole in a column as wide as the longest, dates never cut.
TEST_P(AssembledWindowTexts, ThePreviewsInformationShowsNamesAndDatesWhole)
{
    scanWork();
    clickRow(column(0), rowNamed(column(0), QStringLiteral("big.bin")));
    settle(1000);
    const QList<PreviewParameterCellView*> cells = shownChildren<PreviewParameterCellView>(window());
    ASSERT_GE(cells.size(), 3);
    const int nameColumn = cells.first()->nameLabel()->width();
    for (PreviewParameterCellView* cell : cells) {
        SCOPED_TRACE(cell->nameLabel()->text().toStdString());
        EXPECT_EQ(cell->nameLabel()->width(), nameColumn);
        EXPECT_GE(cell->nameLabel()->width(), cell->nameLabel()->sizeHint().width());
        EXPECT_FALSE(cell->nameLabel()->shownText().contains(QChar(0x2026)));
        EXPECT_FALSE(cell->valueLabel()->shownText().contains(QChar(0x2026)));
    }
}

// Biggest Files: the folder line of a row shows the folder that holds the file.
TEST_P(AssembledWindowTexts, TheBiggestFilesFolderLineShowsTheContainingFolder)
{
    scanWork();
    assembly().overview()->segmentView()->setSelectedSegment(1);
    settle(1000);
    QAbstractItemView& table = biggestTable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(table, QStringLiteral("report.txt")) >= 0; }, 3000));
    const int row = rowNamed(table, QStringLiteral("report.txt"));
    const QRect cell = table.visualRect(table.model()->index(row, table.model()->columnCount() - 1));
    const QRect rowRect = table.visualRect(table.model()->index(row, 0)).united(cell);
    // The path line's place in the cell (FileCellView): right of the icon, left of the size.
    const double lineWidth = rowRect.width() - 63 - 12 - 70 - 8;
    const QFontMetricsF metrics(FigmaTextStyle(FigmaTextStyle::style22).data().font());
    const QStringList titles = FileCellView::shownPathTitles(QFileInfo(pathIn(QStringLiteral("docs/report.txt"))).path(), metrics, lineWidth);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last(), QStringLiteral("docs"));
    const QImage shown = picture(*table.viewport());
    EXPECT_TRUE(hasInk(shown, QRect(rowRect.left() + 63, rowRect.top() + 22, int(lineWidth), 16)));
}

// The header over the lists gives the scanned volume's name its width before the size box,
// whose "available of" line gives way first.
TEST_P(AssembledWindowTexts, TheVolumeHeaderShowsTheNameWhole)
{
    scanWork();
    const QList<VolumeGeneralInfoView*> headers = shownChildren<VolumeGeneralInfoView>(window());
    ASSERT_EQ(headers.size(), 1);
    VolumeGeneralInfoView& header = *headers.first();
    AttributedTextField& name = *header.itemNameLabel();
    EXPECT_EQ(name.stringValue(), QStringLiteral("Work"));
    EXPECT_GE(name.width(), name.sizeHint().width());
    expectWhole(*header.sizeLabel(), QStringLiteral("size"));

    // A volume's texts, as the header shows them for a mounted disk.
    name.setAttributedStringValue(VolumeListText::styled(
        QStringLiteral("joinsvol"), FigmaColor::text_main__100percents_, FigmaTextStyle::style19));
    header.sizeLabel()->setAttributedStringValue(VolumeListText::styledMarkup(
        NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
            QStringLiteral("186 MB"), QStringLiteral("284 MB")),
        FigmaColor::text_caption2__78percents_, FigmaTextStyle::style19, TextAttributes::TextAlignment::Center));
    settle();
    EXPECT_GE(name.width(), name.sizeHint().width());
    EXPECT_FALSE(name.geometry().intersects(header.sizeContainer()->geometry()));
    EXPECT_LE(header.sizeContainer()->geometry().right(), header.width() - 1);
}
