/*
 * Runs a table of attribute sets through addPinnedSubview() and checks how the subview is adopted,
 * then whether it follows its container from 200 × 50 to 300 × 120.
 */
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Pin = PinnedSubviewLayout;

TEST(PinnedSubviewLayoutTest, PinnedEdgesAndDimensionsFollowTheContainer)
{
    struct Case {
        Pin::Attributes attributes;
        bool madeLayout;
        QRect afterResize; // container resized to 300 × 120
    };
    const Case cases[] = {
        { Pin::Height | Pin::Width | Pin::Left | Pin::Top, true, QRect(0, 0, 300, 120) },
        { Pin::Width | Pin::Height, true, QRect(0, 0, 300, 120) },
        { Pin::Width, true, QRect(0, 0, 300, 50) },
        { {}, false, QRect(0, 0, 200, 50) },
        { Pin::Right | Pin::Bottom, false, QRect(0, 0, 200, 50) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.attributes));
        QWidget container;
        container.resize(200, 50);
        auto* other = new QWidget(&container);
        auto* subview = new QWidget;
        // A geometry unlike the container's, so the later check shows that it is replaced even
        // when no layout is made.
        subview->setGeometry(7, 9, 10, 10);
        PinnedSubviewLayout* layout = Pin::addPinnedSubview(&container, subview, c.attributes);
        EXPECT_EQ(layout != nullptr, c.madeLayout);
        EXPECT_EQ(subview->parentWidget(), &container);
        EXPECT_EQ(subview->geometry(), QRect(0, 0, 200, 50));
        // On top of the container's other children.
        EXPECT_EQ(container.children().last(), subview);
        (void)other;
        container.resize(300, 120);
        // Qt holds back the resize event of a hidden widget until it is shown.
        container.show();
        EXPECT_EQ(subview->geometry(), c.afterResize);
    }
}

} // namespace
