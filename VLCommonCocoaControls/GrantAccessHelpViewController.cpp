/*
 * Draws a miniature settings pane and lays magnifier lenses over it. applyConfig() reads the
 * stored config, builds new step widgets where its type calls for them, hands them to the lenses
 * and the lenses to the layout view, then lays out and repaints. The pane is painted here from
 * rectangles in design points, while the section list is a child widget that paints itself. Layout
 * and painting both start from designScale() and paneRect(), so the children stay in line with the
 * painted parts at different sizes.
 */
#include "VLCommonCocoaControls/GrantAccessHelpViewController.h"

#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "VLCommonCocoaControls/GAFirstStep.h"
#include "VLCommonCocoaControls/GAHelpLayoutViewController.h"
#include "VLCommonCocoaControls/GAHelpPictureImage.h"
#include "VLCommonCocoaControls/GAMagnifiedContainer.h"
#include "VLCommonCocoaControls/GASecondStep.h"
#include "VLCommonCocoaControls/GASectionsTable.h"
#include "VLCommonCocoaControls/GAStyles.h"
#include "VLCommonCocoaControls/GAThirdStep.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The pane's parts in design points.
constexpr QRectF helpViewTabsRect(92, 12, 186, 14);
constexpr QRectF helpViewDarkRect(10, 36, 350, 244);
// The height is that of the whole list: 9 rows of 21 make 189.
constexpr QRectF helpViewSectionsRect(18, 44, 118, 189);
constexpr QRectF helpViewDescriptionRect(146, 44, 206, 30);
constexpr QRectF helpViewAppsRect(146, 78, 206, 194);
constexpr QRectF helpViewLockRect(22, 292, 12, 15);
// tabTitle() has a case for each of these indices, and the last one is drawn as selected.
constexpr int helpViewTabCount = 4;

} // namespace

GrantAccessHelpViewController::GrantAccessHelpViewController(QWidget* parent)
    : QWidget(parent)
    , m_helpLayoutViewController(new GAHelpLayoutViewController(this))
    , m_sectionsTable(new GASectionsTable(this))
    , m_firstHelp(new GAMagnifiedContainer(this))
    , m_secondHelp(new GAMagnifiedContainer(this))
    , m_thirdHelp(new GAMagnifiedContainer(this))
{
    // Child widgets appear with their parent, so the layout view and the lenses are hidden until a
    // config calls for them.
    m_helpLayoutViewController->hide();
    for (GAMagnifiedContainer* help : { m_firstHelp, m_secondHelp, m_thirdHelp })
        help->hide();
}

void GrantAccessHelpViewController::applyConfig()
{
    switch (m_config.type) {
    case GrantAccessHelpViewType::granted:
        showGranted();
        break;
    case GrantAccessHelpViewType::displaySteps:
        showSteps();
        break;
    case GrantAccessHelpViewType::empty:
        break;
    }
    layoutPane();
    update();
}

// The step widgets are made anew on each call; each lens takes ownership of its own and deletes
// the one it held before.
void GrantAccessHelpViewController::showSteps()
{
    auto* third = new GAThirdStep;
    third->setConfig({ m_config.appName, m_config.appIcon });
    third->applyConfig();
    // After the badge number come the content width, the badge's top and right space, then the
    // content's top and right space.
    m_firstHelp->applyConfig(
        { new GAFirstStep, GAMagnifiedContainerTopContentType::label, 1, 74, 0, 0, 2, 14 });
    // The content width equals GASecondStep::designWidth, as 150 below equals
    // GAThirdStep::designWidth, so these steps draw at the lens's own scale.
    m_secondHelp->applyConfig(
        { new GASecondStep, GAMagnifiedContainerTopContentType::label, 2, 120, 5, 3, 0, 0 });
    m_thirdHelp->applyConfig({ third, GAMagnifiedContainerTopContentType::label, 3, 150, 7, 0, 0, 0 });
    m_helpLayoutViewController->show();
    // The second container lies over the application list and the third over the lock, so the lens
    // with badge 3 goes before the one with badge 2.
    m_helpLayoutViewController->setStepViews(
        m_firstHelp, m_thirdHelp, m_secondHelp, GrantAccessHelpViewType::displaySteps);
}

void GrantAccessHelpViewController::showGranted()
{
    // The granted row always shows the running application's own icon.
    auto* third = new GAThirdStep;
    third->setConfig({ m_config.appName, ApplicationIconImage::image() });
    third->applyConfig();
    // The image type selects the check mark without looking at the number, hence 0.
    m_thirdHelp->applyConfig({ third, GAMagnifiedContainerTopContentType::image, 0, 150, 7, 0, 24, 19 });
    m_helpLayoutViewController->show();
    m_helpLayoutViewController->setStepViews(nullptr, m_thirdHelp, nullptr, GrantAccessHelpViewType::granted);
}

QString GrantAccessHelpViewController::tabTitle(int index) const
{
    switch (index) {
    case 0:
        return GrantAccessHelpViewLocalizable::text("GAHV_tabGeneral", "General");
    case 1:
        return GrantAccessHelpViewLocalizable::text("GAHV_fileVault", "File Vault");
    case 2:
        return GrantAccessHelpViewLocalizable::text("GAHV_firevall", "Firewall");
    case 3:
        return GrantAccessHelpViewLocalizable::text("GAHV_hightlightedTabName", "Privacy");
    default:
        return {};
    }
}

qreal GrantAccessHelpViewController::designScale() const
{
    // The smaller ratio keeps the whole pane visible: a 740 x 325 widget gives min(2, 1) = 1
    // before pictureScale() is applied.
    const qreal fit = std::min(width() / designSize.width(), height() / designSize.height());
    return fit * pictureScale();
}

QRectF GrantAccessHelpViewController::paneRect() const
{
    const QSizeF size = designSize * designScale();
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void GrantAccessHelpViewController::resizeEvent(QResizeEvent*)
{
    layoutPane();
}

void GrantAccessHelpViewController::layoutPane()
{
    const qreal k = designScale();
    const QPointF origin = paneRect().topLeft();
    // Widget geometry is in whole pixels, so this rounds; the helper of the same name in
    // paintEvent() keeps the fractions for antialiased drawing.
    const auto place = [&](const QRectF& design) {
        return QRectF(origin + design.topLeft() * k, design.size() * k).toRect();
    };
    m_sectionsTable->setGeometry(place(helpViewSectionsRect));
    m_sectionsTable->setDesignScale(k);
    m_helpLayoutViewController->setGeometry(place(QRectF(QPointF(0, 0), designSize)));
    m_helpLayoutViewController->setDesignScale(k);
    // This view spans the whole pane and must stay above the section list for the lenses to show
    // over it.
    m_helpLayoutViewController->raise();
}

void GrantAccessHelpViewController::paintEvent(QPaintEvent*)
{
    const qreal k = designScale();
    const QPointF origin = paneRect().topLeft();
    const auto place
        = [&](const QRectF& design) { return QRectF(origin + design.topLeft() * k, design.size() * k); };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GAStyles::lightBackgroundColor());
    painter.drawRoundedRect(paneRect(), 10 * k, 10 * k);
    painter.setBrush(GAStyles::darkBackgroundColor());
    painter.drawRoundedRect(place(helpViewDarkRect), 6 * k, 6 * k);

    // The tab strip, with the highlight behind the last tab.
    const QRectF strip = place(helpViewTabsRect);
    painter.setBrush(GAStyles::tabsBackgroundColor());
    painter.drawRoundedRect(strip, 3 * k, 3 * k);
    QFont tabFont = GAStyles::systemFont(7 * k, this);
    tabFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3 * k);
    painter.setFont(tabFont);
    // The last tab gets 8 extra points, which are taken off first: (186 - 8) / 4 = 44.5 for each.
    const qreal tabWidth = (strip.width() - 8 * k) / helpViewTabCount;
    for (int index = 0; index < helpViewTabCount; ++index) {
        const QRectF tab(strip.left() + index * tabWidth, strip.top(), tabWidth, strip.height());
        if (index == helpViewTabCount - 1) {
            // In design points the last tab starts at 225.5; the highlight runs from 228.5 to 275,
            // 3 short of the strip's end at 278.
            const QRectF highlight(
                tab.x() + 3 * k, tab.y() + 1 * k, tab.width() + 8 * k - 6 * k, tab.height() - 2 * k);
            const qreal radius = tab.height() > 8 * k ? 3 * k : 0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(GAStyles::selectedTabColor());
            painter.drawRoundedRect(highlight, radius, radius);
        }
        painter.setPen(GAStyles::textColor());
        // The last title is centred on the highlight, so its bounds are the same 228.5 to 275.
        painter.drawText(index == helpViewTabCount - 1 ? tab.adjusted(3 * k, 0, 5 * k, 0) : tab,
            Qt::AlignCenter, tabTitle(index));
    }

    painter.setFont(GAStyles::systemFont(7 * k, this));
    painter.setPen(GAStyles::textColor());
    painter.drawText(place(helpViewDescriptionRect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        GrantAccessHelpViewLocalizable::text("GAHV_tabDescription",
            "Allow the apps below to access data such as Mail, Messages, Safari, Home, Time Machine backups "
            "and "
            "certain administrative settings for all users on this Mac."));

    // The applications panel with a few empty rows.
    const QRectF apps = place(helpViewAppsRect);
    painter.setPen(QPen(GAStyles::appsPanelBorderColor(), 1));
    painter.setBrush(GAStyles::appsPanelBackgroundColor());
    painter.drawRoundedRect(apps, 4 * k, 4 * k);
    painter.setPen(QPen(GAStyles::appsPanelBorderColor().darker(104), 1));
    // Lines fall at 22, 44 and so on to 176 in a panel 194 high, as 198 is past the limit of 190.
    // At scale 0 the panel has no height, so the loop ends at once.
    for (qreal y = apps.top() + 22 * k; y < apps.bottom() - 4 * k; y += 22 * k)
        painter.drawLine(QPointF(apps.left() + 1, y), QPointF(apps.right() - 1, y));

    const QRectF lock = place(helpViewLockRect);
    helpPictureImage(QStringLiteral("pref_ga_lock_icon"))->draw(painter, lock);
    painter.setFont(GAStyles::systemFont(6 * k, this));
    painter.setPen(GAStyles::textColor());
    // The same text as GASecondStep::title(), which the lens over the lock shows enlarged.
    painter.drawText(QRectF(lock.right() + 5 * k, lock.top(), 200 * k, lock.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        GrantAccessHelpViewLocalizable::text("GAHV_lockDescription", "Click the lock to make changes"));
}
