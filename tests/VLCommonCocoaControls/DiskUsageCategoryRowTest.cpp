/*
 * Drives one disk usage row through its public calls and synthetic mouse events, then checks its
 * texts, the requests that reach its delegate and the pixels it paints. A recording delegate
 * collects the category numbers the row reports, and a shared style uses plain colours that can be
 * read back from a grabbed image. The category colours live in a global table, so the test that
 * fills it also clears it before it ends.
 */
#include "DiskUsageTesting.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ClickableHoverableTextfield.h"
#include "VLCommonCocoaControls/DiskUsageCategoryVC.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace DiskUsageTesting;
using DiskUsageCategory::Type;

namespace {

// Takes an optional row so that a rescan request can look at the row's size text at the very
// moment the request arrives.
class RowDelegate : public QObject, public DiskUsageCategoryDelegate {
public:
    explicit RowDelegate(DiskUsageCategoryVC* row = nullptr)
        : m_row(row)
    {
    }
    void rescanCategory(int category) override
    {
        rescans.push_back(category);
        // Read inside the callback to prove the order: once the click is over the label shows the
        // dots either way.
        sizeTextAtRescan = m_row ? m_row->sizeLabel()->stringValue() : QString();
    }
    void showView(int category) override { shown.push_back(category); }
    std::vector<int> rescans;
    std::vector<int> shown;
    QString sizeTextAtRescan;

private:
    DiskUsageCategoryVC* m_row;
};

DiskUsageCategoryVC::UIConfigurator rowStyle()
{
    DiskUsageCategoryVC::UIConfigurator style;
    style.normalStateConf
        = DiskUsageCategoryView::UIConfigurator { QColor(240, 240, 240), 0.0, std::nullopt };
    // The hover frame is one unit wide, so a grab shows the frame at y = 0 and the fill at y = 3.
    style.hoverStateConf
        = DiskUsageCategoryView::UIConfigurator { QColor(200, 220, 255), 1.0, QColor(0, 0, 200) };
    // With no click look the panel paints nothing while it is pressed, which the drawing test
    // relies on.
    style.clickStateConf = std::nullopt;
    style.cornerRadius = 6.0;
    style.nameLabelStyle = std::make_shared<ColoredTextStyle>();
    style.sizeLabelMainStyle = std::make_shared<ColoredTextStyle>(Qt::darkGray);
    style.sizeLabelHoverStyle = std::make_shared<ColoredTextStyle>(Qt::blue);
    return style;
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    // The left button is the one that changed in both cases, but on release it is no longer among
    // the buttons held down, as in a real Qt event.
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(DiskUsageCategoryRowTest, SizesShowFormattedOrAsDotsThatIgnoreClicks)
{
    DiskUsageCategory::categoryColors()[Type::duplicateFiles] = QColor(0, 0, 255);
    DiskUsageCategoryVC row;
    RowDelegate delegate(&row);
    row.setCategoryDelegate(WeakReference<DiskUsageCategoryDelegate>(&delegate));
    row.setStyleConfigurator(rowStyle());
    row.setItem(std::make_shared<DiskUsageCategoryInfo>(1));
    EXPECT_EQ(row.categoryNameLabel()->stringValue(), "Duplicate Files");
    EXPECT_EQ(row.sizeLabel()->stringValue(), "...");
    EXPECT_TRUE(row.sizeLabel()->disabled());
    EXPECT_FALSE(row.sizeLabel()->trackingEnabled());
    EXPECT_EQ(row.coloredMarker()->backgroundColor(), QColor(0, 0, 255));
    sendMouse(*row.sizeLabel(), QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_TRUE(delegate.rescans.empty()) << "a size still searched cannot be clicked";

    // Zero is a finished result, not a missing size, so it gets a text and makes the label
    // clickable again.
    row.updateSizeWithNewSize(0);
    EXPECT_EQ(row.sizeLabel()->stringValue(), "0 bytes");
    EXPECT_FALSE(row.sizeLabel()->disabled());
    row.updateSizeWithNewSize(10240);
    EXPECT_EQ(row.sizeLabel()->stringValue(), "10.0 KB");

    // The same press that was ignored while the dots were shown now asks for a rescan, and no
    // release is needed.
    sendMouse(*row.sizeLabel(), QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_EQ(delegate.rescans, std::vector<int> { 1 });
    EXPECT_EQ(delegate.sizeTextAtRescan, "...") << "the size clears before the request leaves";
    EXPECT_FALSE(row.item()->size());
    EXPECT_TRUE(delegate.shown.empty()) << "a click on the size is not a click on the row";

    row.setItem(nullptr);
    EXPECT_EQ(row.sizeLabel()->stringValue(), "...");
    EXPECT_EQ(row.categoryNameLabel()->stringValue(), "Duplicate Files") << "the name stays";
    DiskUsageCategory::categoryColors().clear();
}

TEST(DiskUsageCategoryRowTest, PressAndReleaseAnywhereOpensTheDetails)
{
    DiskUsageCategoryVC row;
    RowDelegate delegate;
    row.setItem(std::make_shared<DiskUsageCategoryInfo>(3));
    row.resize(300, 30);
    // Without a delegate a click does nothing, and a size click still clears the size.
    row.updateSizeWithNewSize(5);
    row.sizeLabelPressed();
    EXPECT_FALSE(row.item()->size());
    sendMouse(row, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(row, QEvent::MouseButtonRelease, QPoint(5, 5));

    row.setCategoryDelegate(WeakReference<DiskUsageCategoryDelegate>(&delegate));
    sendMouse(row, QEvent::MouseButtonPress, QPoint(5, 5));
    // Qt keeps sending events to the widget that took the press, so a release far outside the 300
    // by 30 row can really arrive here.
    sendMouse(row, QEvent::MouseButtonRelease, QPoint(900, 900));
    EXPECT_EQ(delegate.shown, std::vector<int> { 3 }) << "released outside the row still counts";
    // The release before this one used up the press, so this one finds nothing to complete.
    sendMouse(row, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(delegate.shown.size(), 1u) << "a release alone is no click";
    row.disclosureButton()->click();
    EXPECT_EQ(delegate.shown, (std::vector<int> { 3, 3 }));
    EXPECT_TRUE(delegate.rescans.empty());
}

TEST(DiskUsageCategoryRowTest, ThePanelDrawsTheLookOfItsState)
{
    DiskUsageCategoryVC row;
    row.setItem(std::make_shared<DiskUsageCategoryInfo>(0));
    row.resize(300, 30);
    // No style: the name is plain text and the panel draws nothing.
    EXPECT_EQ(row.categoryNameLabel()->stringValue(), "Junk Files");
    // x = 150 is the middle of the row, away from the rounded corners, and white is what the grab
    // holds where nothing is painted.
    EXPECT_EQ(grabWidget(row).pixel(150, 2), qRgb(255, 255, 255));

    row.setStyleConfigurator(rowStyle());
    EXPECT_EQ(row.cornerRadius(), 6.0);
    EXPECT_EQ(grabWidget(row).pixel(150, 2), qRgb(240, 240, 240));
    row.mouseEntered();
    const QImage hovered = grabWidget(row);
    EXPECT_EQ(hovered.pixel(150, 3), qRgb(200, 220, 255));
    EXPECT_EQ(hovered.pixel(150, 0), qRgb(0, 0, 200)) << "the hover frame";
    row.mouseDown();
    EXPECT_EQ(grabWidget(row).pixel(150, 3), qRgb(255, 255, 255)) << "no pressed look: nothing drawn";
    row.mouseUp();
    row.mouseExited();
    EXPECT_EQ(grabWidget(row).pixel(150, 2), qRgb(240, 240, 240));
}

} // namespace
