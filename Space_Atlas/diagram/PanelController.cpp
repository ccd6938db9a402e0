#include "Space_Atlas/diagram/PanelController.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/HintBubbleView.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialHintText.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "platform/NotificationCenter.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* styledLabel(FigmaColor color, Qt::Alignment alignment)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(FigmaTextStyle(FigmaTextStyle::style24).data().font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color.color());
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

PanelController::PanelController(QWidget* window, QPointer<RadialController> diagram, QObject* parent)
    : QObject(parent)
    , window2Attach(window)
    , m_diagram(std::move(diagram))
    , m_showHint([] { return RateDialogDefaults::standard().showHintForSelectedItem(); })
    , m_forceShowHint([] { return RateDialogDefaults::standard().showRegularHint(); })
    , m_content(new QWidget)
{
    contentStackView = new QVBoxLayout(m_content);
    contentStackView->setContentsMargins(5, 7, 5, 7);
    contentStackView->setSpacing(2);
    mLabelPath = styledLabel(FigmaColor::text_10, Qt::AlignHCenter);
    contentStackView->addWidget(mLabelPath);
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(0);
    captSize = styledLabel(FigmaColor::text_caption2__78percents_, Qt::AlignRight);
    mLabelSize = styledLabel(FigmaColor::text_main__100percents_, Qt::AlignLeft);
    captDate = styledLabel(FigmaColor::text_caption2__78percents_, Qt::AlignRight);
    captDate->setText(QStringLiteral("Modified:"));
    mLabelDate = styledLabel(FigmaColor::text_main__100percents_, Qt::AlignLeft);
    rows->addWidget(captSize, 0, 0);
    rows->addWidget(mLabelSize, 0, 1);
    rows->addWidget(captDate, 1, 0);
    rows->addWidget(mLabelDate, 1, 1);
    contentStackView->addLayout(rows);
    m_content->resize(minimumWidth, emptyHeight);

    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.addObserver(
        QString(applicationIsDeactivatingNotification), this, [this](const auto&) { hidePanel(); });
    centre.addObserver(QString(closeHintPanelNotification), this, [this](const auto&) { hidePanel(); });
}

PanelController::~PanelController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The bubble owns the content while it is shown; the parent window may have taken both.
    if (m_attachedWindow)
        delete m_attachedWindow.data();
    else
        delete m_content.data();
}

void PanelController::setSettings(std::function<bool()> showHint, std::function<bool()> forceShowHint)
{
    m_showHint = std::move(showHint);
    m_forceShowHint = std::move(forceShowHint);
}

void PanelController::setUnscannedItemsCount(std::function<std::int64_t()> count)
{
    m_unscannedItems = std::move(count);
}

void PanelController::ShowToolTipforItem(const SectorItem& sector, QPoint screenPoint, float distance)
{
    RadialController* diagram = m_diagram;
    if (diagram) {
        if (auto collection = diagram->collecting().collection();
            collection && collection->isReviewWindowVisible()) {
            hidePanel();
            return;
        }
    }
    if (!m_showHint || !m_showHint()) {
        hidePanel();
        return;
    }
    if (sector.isEmpty()) {
        if (m_forceShowHint && m_forceShowHint()) {
            setFrameTopLeftPoint(screenPoint, distance);
            fill(RadialHintText::noSelectedItem());
        } else {
            hidePanel();
        }
        return;
    }
    const std::int64_t unscannedSize = diagram ? diagram->scene().unscannedSize() : 0;
    const std::int64_t unscannedItems = m_unscannedItems ? m_unscannedItems() : 0;
    const std::optional<RadialHintText> text = RadialHintText::forSector(
        sector, diagram ? diagram->rootItem() : nullptr, unscannedSize, unscannedItems);
    if (text)
        fill(*text);
    setFrameTopLeftPoint(screenPoint, distance);
    showPanel();
}

void PanelController::fill(const RadialHintText& text)
{
    setPathText(text.name, text.size, text.datePath, text.caption);
}

QPoint PanelController::inParent(QPoint screenPoint) const
{
    return window2Attach ? window2Attach->mapFromGlobal(screenPoint) : screenPoint;
}

void PanelController::showPanel()
{
    if (m_attachedWindow || !window2Attach)
        return;
    m_attachedWindow = new HintBubbleView(m_content, window2Attach);
    m_attachedWindow->setPoint(inParent(mPos), m_distance);
    m_attachedWindow->show();
}

void PanelController::hidePanel()
{
    if (!m_content)
        return;
    if (m_attachedWindow) {
        // The content outlives the bubble: it is filled again for the next one.
        m_content->hide();
        m_content->setParent(nullptr);
        delete m_attachedWindow.data();
    }
    mLabelSize->clear();
    mLabelPath->clear();
    mLabelDate->clear();
}

void PanelController::setFrameTopLeftPoint(QPoint screenPoint, float distance)
{
    mPos = screenPoint;
    m_distance = distance;
    if (m_attachedWindow)
        m_attachedWindow->setPoint(inParent(screenPoint), distance);
}

void PanelController::setPathText(
    const QString& name, const QString& size, const QByteArray& fullPath, const QString& caption)
{
    showPanel();
    if (!m_content)
        return;
    mLabelPath->setText(name);
    const QString date = fullPath.isEmpty()
        ? QString()
        : Utilmod::stringModifiedDateOfFilePath(fullPath, QLocale::ShortFormat);
    mLabelSize->setText(size);
    mLabelDate->setText(date);
    const bool sizeShown = !size.isEmpty();
    const bool dateShown = !date.isEmpty();
    captSize->setVisible(sizeShown);
    mLabelSize->setVisible(sizeShown);
    captDate->setVisible(dateShown);
    mLabelDate->setVisible(dateShown);
    if (!caption.isEmpty())
        captSize->setText(caption);
    if (!m_attachedWindow)
        return;
    contentStackView->activate();
    // The stack's margins give the 10 points of width and 14 of height around its lines.
    const QSize stack = contentStackView->sizeHint();
    const int width = std::max(stack.width(), minimumWidth);
    const int height = !sizeShown && !dateShown ? emptyHeight : stack.height();
    if (m_content->size() != QSize(width, height)) {
        m_content->resize(width, height);
        m_attachedWindow->needUpdateSize();
    }
}

bool PanelController::isShown() const
{
    return m_attachedWindow && m_attachedWindow->isVisible();
}

QString PanelController::nameText() const
{
    return mLabelPath->text();
}

QString PanelController::sizeText() const
{
    return mLabelSize->text();
}

QString PanelController::dateText() const
{
    return mLabelDate->text();
}

QString PanelController::sizeCaption() const
{
    return captSize->text();
}

bool PanelController::sizeRowVisible() const
{
    return !mLabelSize->isHidden();
}

bool PanelController::dateRowVisible() const
{
    return !mLabelDate->isHidden();
}

HintBubbleView* PanelController::attachedWindow() const
{
    return m_attachedWindow;
}
