/*
 * Checks how a single row is painted and how a single cell is set up, without a column around
 * them. The row tests paint into a small image on black and compare chosen pixels with colours
 * blended by the same painter. The cell tests run one cell through several configurations, because
 * a reused cell must not keep anything from the row it showed before. A stub collection supplies
 * the lock reasons that decide between the checkbox and the information button.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/OutlineFileCellView.h"
#include "Space_Atlas/browser/OutlineListRowView.h"
#include "Space_Atlas/browser/OutlineListSubItem.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// An opaque backdrop makes each blended colour predictable: on black, white at 0.04 gives about 10
// in each channel.
const QColor rowBackground(Qt::black);

QImage paintRow(const OutlineListRowView& rowView, bool selected, bool emphasized)
{
    QImage image(200, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(rowBackground);
    QPainter painter(&image);
    const QRectF bounds(0, 0, 200, 31);
    // The order matters: the selection covers the background stripe, and the separator comes last
    // so that it stays visible on the bottom line, y = 30, of a selected row.
    rowView.drawBackground(painter, bounds);
    if (selected)
        rowView.drawSelection(painter, bounds, emphasized);
    rowView.drawSeparator(painter, bounds);
    return image;
}

// The colours filled one over the other at their opacities, on black.
QColor layered(std::initializer_list<std::pair<QColor, double>> layers)
{
    // Uses the same pixel format and painter as paintRow(), so rounding affects the expected and
    // the painted colour alike.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(rowBackground);
    QPainter painter(&pixel);
    for (const auto& [color, opacity] : layers) {
        // The opacity multiplies the colour's own alpha, so a stripe of alpha 10 at 0.44 adds only
        // about 4 levels of white.
        painter.setOpacity(opacity);
        painter.fillRect(0, 0, 1, 1, color);
    }
    // Painting has to end before the pixel is read back.
    painter.end();
    return pixel.pixelColor(0, 0);
}

QColor over(const QColor& color, double alpha)
{
    return layered({ { color, alpha } });
}

// Compares the channels one by one and ignores alpha. The default of 3 levels absorbs rounding;
// checks near corners and frames pass a larger tolerance.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

class LockingCollection : public ListsCollection {
public:
    SelectionAvailabilityType availability = SelectionAvailabilityType::available();
    // The item is ignored, so a test can switch the lock reason by setting the field while it
    // keeps the same file.
    SelectionAvailabilityType selectionAvailability(const FileSystemItem&) const override
    {
        return availability;
    }
    std::optional<QString> lockMessage(SelectionAvailabilityType value) const override
    {
        // Two cases have no message: an item that can be selected, and a special system item,
        // which is locked but has no explanation. The comparison covers the whole lock value, so
        // the second field must have its default for it to match.
        if (value.isSelectable()
            || value == SelectionAvailabilityType::locked({ SelectionLockReason::Kind::specialSystemItem }))
            return std::nullopt;
        return QStringLiteral("why");
    }
};

} // namespace

// Reads three kinds of pixel: y = 10 lies inside the fill, y = 30 is the separator, and x = 0 or
// the corners show the shape of the selection.
TEST(OutlineListRowViewTest, ModesPaintBackgroundSelectionAndSeparator)
{
    OutlineListRowView row;
    row.setShouldDrawBackground(true);
    const QColor separator = FigmaColor(FigmaColor::dark_3__24percents_).color();
    const QColor deselected = FigmaColor(FigmaColor::row_fill_deselect).color();
    const QColor selected = FigmaColor(FigmaColor::row_fill_select).color();

    QImage image = paintRow(row, false, false);
    EXPECT_TRUE(near(image.pixelColor(100, 10), over(Qt::white, 0.04)));
    EXPECT_TRUE(near(image.pixelColor(100, 30), over(separator, 1.0)));

    image = paintRow(row, true, false);
    const QColor stripe(255, 255, 255, 10);
    EXPECT_TRUE(near(image.pixelColor(100, 10), layered({ { stripe, 1.0 }, { deselected, 1.0 } })));
    // The rounded selection leaves the corner to the stripe, and the tolerance of 8 allows for a
    // little of its colour at the curve.
    EXPECT_TRUE(near(image.pixelColor(0, 0), over(Qt::white, 0.04), 8)) << "rounded corner";
    image = paintRow(row, true, true);
    EXPECT_TRUE(near(image.pixelColor(100, 10), layered({ { stripe, 1.0 }, { selected, 1.0 } })));

    row.setMode(OutlineListRowView::Mode::disabled);
    EXPECT_DOUBLE_EQ(row.alphaValue(), 0.44);
    image = paintRow(row, true, true);
    // Each layer is dimmed on its own and then stacked, so the expected colour is not the same as
    // the finished row faded to 0.44.
    EXPECT_TRUE(near(image.pixelColor(100, 10), layered({ { stripe, 0.44 }, { selected, 0.44 } })));
    EXPECT_TRUE(near(image.pixelColor(100, 30), over(separator, 0.44)));
    row.setMode(OutlineListRowView::Mode::common);
    EXPECT_DOUBLE_EQ(row.alphaValue(), 1.0);

    row.setMode(OutlineListRowView::Mode::focused);
    // The background is still switched on from the start of the test, so it is the focused mode
    // that suppresses it.
    image = paintRow(row, false, false);
    EXPECT_TRUE(near(image.pixelColor(100, 10), rowBackground)) << "no rowBackground when focused";
    EXPECT_TRUE(near(image.pixelColor(100, 30), over(separator, 1.0)));
    // Drawn with emphasized set to false, yet the focused mode has to use the selected colour and
    // not the deselected one.
    image = paintRow(row, true, false);
    EXPECT_TRUE(near(image.pixelColor(100, 10), over(selected, 1.0))) << "always the emphasized fill";
    EXPECT_FALSE(near(image.pixelColor(0, 10), over(selected, 1.0))) << "framed edge";
    EXPECT_TRUE(near(image.pixelColor(1, 1), over(selected, 1.0), 40)) << "square corner";
}

TEST(OutlineFileCellViewTest, ConfigurationFollowsTheRowAndReuseRestoresEveryState)
{
    BrowserTree fixture;
    FileSystemItem* hidden = BrowserTree::file(fixture.root, ".secret", 1, true);
    FolderSystemItem* folder = BrowserTree::folder(fixture.root, "visible");
    auto hiddenRow = std::make_shared<OutlineListSubItem>(hidden->ref());
    auto folderRow = std::make_shared<OutlineListSubItem>(folder->ref());

    OutlineFileCellView cell;
    cell.configure(hiddenRow, false);
    EXPECT_DOUBLE_EQ(cell.alphaValue(), 0.44);
    EXPECT_DOUBLE_EQ(cell.contentsAlpha(), 0.55);
    EXPECT_FALSE(cell.isDisclosureShown());

    // The same cell object now takes a visible folder, so both opacities and the disclosure arrow
    // must be set afresh and not carried over from the hidden file.
    cell.configure(folderRow, true);
    EXPECT_DOUBLE_EQ(cell.alphaValue(), 1.0);
    EXPECT_DOUBLE_EQ(cell.contentsAlpha(), 1.0);
    EXPECT_TRUE(cell.isDisclosureShown());
    EXPECT_EQ(cell.disclosureImageName(), QStringLiteral("arrow_disclosure"));
    cell.setBackgroundStyle(true);
    EXPECT_EQ(cell.disclosureImageName(), QStringLiteral("arrow_disclosure_active"));

    EXPECT_FALSE(cell.isCheckboxOn());
    folder->setCollected(true);
    // The cell is configured again after the folder was marked as collected, and the checkbox has
    // to pick up the new mark although the row object is the same.
    cell.configure(folderRow, true);
    EXPECT_TRUE(cell.isCheckboxOn());

    // The cell reacts to the state directly, with no new configure(). Only a scan of the selected
    // path blocks the checkbox, so the other scan state enables it again.
    cell.setScanningState(ScanningStateObserverState::scanningSelectedPath);
    EXPECT_FALSE(cell.isCheckboxEnabled());
    cell.setScanningState(ScanningStateObserverState::scanningAnotherPath);
    EXPECT_TRUE(cell.isCheckboxEnabled());
}

// One cell goes through all cases in sequence, so each case also checks that the button of the one
// before is gone.
TEST(OutlineFileCellViewTest, LockedItemsShowTheInformationButtonOfTheirReason)
{
    BrowserTree fixture;
    FileSystemItem* file = BrowserTree::file(fixture.root, "f", 1);
    auto collection = std::make_shared<LockingCollection>();
    auto row = std::make_shared<OutlineListSubItem>(file->ref(), WeakReference<ListsCollection>(collection));
    OutlineFileCellView cell;
    cell.setCollection(WeakReference<ListsCollection>(collection));

    // Expected result per lock reason. Images without a value mean that the checkbox is shown, and
    // a popover without a value means that pressing the button explains nothing. The popover's
    // flag does not simply copy the second field of the reason: isHidden has false there and
    // expects true, while inaccessible has true and expects false.
    const struct {
        SelectionAvailabilityType availability;
        std::optional<SelectionInfoButton::Images> images;
        std::optional<SelectionInfoButton::Popover> popover;
    } cases[] = {
        { SelectionAvailabilityType::available(), std::nullopt, std::nullopt },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isHidden, false }),
            SelectionInfoButton::Images {
                "box_empty_background", "box_empty_background", "box_empty_background" },
            SelectionInfoButton::Popover { "why", true } },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isTopHidden, true }),
            SelectionInfoButton::Images {
                "box_empty_background", "box_empty_background", "box_empty_background" },
            SelectionInfoButton::Popover { "why", true } },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::topSelected, false }),
            SelectionInfoButton::Images {
                "parent_selected_icon", "parent_selected_icon", "parent_selected_icon" },
            SelectionInfoButton::Popover { "why", false } },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isSystem, false }),
            SelectionInfoButton::Images { "btn_info", "btn_info_hover", "btn_info_click" },
            SelectionInfoButton::Popover { "why", false } },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isCloudStored, false }),
            SelectionInfoButton::Images { "btn_info", "btn_info_hover", "btn_info_click" },
            SelectionInfoButton::Popover { "why", false } },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::specialSystemItem }),
            SelectionInfoButton::Images {
                "parent_selected_icon", "parent_selected_icon", "parent_selected_icon" },
            std::nullopt },
        { SelectionAvailabilityType::locked({ SelectionLockReason::Kind::inaccessible, true }),
            SelectionInfoButton::Images {
                "box_empty_background", "box_empty_background", "box_empty_background" },
            SelectionInfoButton::Popover { "why", false } },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        collection->availability = c.availability;
        // The new availability takes effect through configure(), so it is called again for each
        // case after the stub has changed.
        cell.configure(row, true);
        EXPECT_EQ(cell.infoImages(), c.images) << "case " << i;
        // Checkbox and information button exclude each other: exactly one of them is expected in
        // each case.
        EXPECT_EQ(cell.isCheckboxShown(), !c.images) << "case " << i;
        EXPECT_EQ(cell.onInfoBtnPressed(), c.popover) << "case " << i;
    }
}
