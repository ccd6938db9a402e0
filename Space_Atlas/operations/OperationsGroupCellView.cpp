/*
 * Draws a group's title row and keeps its arrow in step with the group. Pressing the arrow only
 * hands the group to the cell's listener; the icon changes later, when the group's setExpanded()
 * calls back through GroupListener. The cell holds the group weakly, so both directions do nothing
 * once the group is gone.
 */
#include "Space_Atlas/operations/OperationsGroupCellView.h"

#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsGroupListener.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/Image.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

constexpr int groupColor = 19; // dark_3__24percents_
constexpr int selectedGroupColor = 23; // dark_select
constexpr int groupTextColor = 102; // text_main__100percents_
constexpr int groupSideInset = 24;
constexpr int groupVerticalInset = 2;
constexpr qreal groupCornerRadius = 8.0;

// Adds each representation so that QIcon can pick a fitting size; an image that isn't found gives
// an empty icon.
QIcon groupIcon(const QString& name)
{
    const ImagePtr image = Image::named(name);
    QIcon icon;
    if (image)
        for (const QImage& representation : image->representations())
            icon.addPixmap(QPixmap::fromImage(representation));
    return icon;
}

} // namespace

// Bridges two kinds of ownership: the group needs a weak_ptr, but the cell is a QWidget that may
// belong to its parent. The cell owns this small object instead.
class OperationsGroupCellView::GroupListener : public OperationsGroupListener {
public:
    explicit GroupListener(OperationsGroupCellView* cell)
        : m_cell(cell)
    {
    }
    void groupExpandedStateChanged() override
    {
        if (m_cell)
            m_cell->groupExpandedStateChanged();
    }

private:
    // Becomes null when the widget is destroyed, so a late call is ignored.
    QPointer<OperationsGroupCellView> m_cell;
};

OperationsGroupCellView::OperationsGroupCellView(QWidget* parent)
    : QWidget(parent)
    , m_expandBtn(new QToolButton(this))
    , m_titleLabel(new QLabel(this))
    , m_groupListener(std::make_shared<GroupListener>(this))
{
    setObjectName(QStringLiteral("OperationsGroupCellView"));
    setFixedHeight(rowHeight);
    m_expandBtn->setObjectName(QStringLiteral("expandBtn"));
    m_expandBtn->setAutoRaise(true);
    m_expandBtn->setIcon(groupIcon(QStringLiteral("arrowDown")));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Keeps a name that contains markup from being rendered as rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    QPalette palette = m_titleLabel->palette();
    // Inside the outline the label draws in the Text role (its background role is Base).
    if (const auto color = FigmaColor::colorForFigmaColor(groupTextColor)) {
        palette.setColor(QPalette::WindowText, *color);
        palette.setColor(QPalette::Text, *color);
    }
    m_titleLabel->setPalette(palette);
    QFont font = m_titleLabel->font();
    font.setBold(true);
    m_titleLabel->setFont(font);

    auto* layout = new QHBoxLayout(this);
    // Side margins are 24 + 8 = 32, which puts the content 8 inside the painted panel.
    layout->setContentsMargins(
        groupSideInset + 8, groupVerticalInset, groupSideInset + 8, groupVerticalInset);
    layout->setSpacing(6);
    layout->addWidget(m_expandBtn);
    layout->addWidget(m_titleLabel, 1);
    connect(m_expandBtn, &QToolButton::clicked, this, [this] { onExpandButtonPressed(); });
}

OperationsGroupCellView::~OperationsGroupCellView() = default;

void OperationsGroupCellView::configure(const std::shared_ptr<OperationsGroup>& group)
{
    m_group = group;
    // A null group leaves the old title in place, and later presses find no group to report.
    if (!group)
        return;
    group->setListener(m_groupListener);
    m_titleLabel->setText(group->name());
}

void OperationsGroupCellView::setRowSelected(bool selected)
{
    if (m_rowSelected == selected)
        return;
    m_rowSelected = selected;
    update();
}

void OperationsGroupCellView::onExpandButtonPressed()
{
    const auto group = m_group.lock();
    if (group && m_listener)
        m_listener(group);
}

void OperationsGroupCellView::groupExpandedStateChanged()
{
    const auto group = m_group.lock();
    if (!group)
        return;
    const QString name = group->isExpanded() ? QStringLiteral("arrowDown") : QStringLiteral("arrowRight");
    m_expandBtn->setIcon(groupIcon(name));
    // Keeps the image name readable from outside, as the icon is built from bare pixmaps.
    m_expandBtn->setProperty("arrowImage", name);
}

void OperationsGroupCellView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rounded at the top corners only.
    const QRectF panel
        = QRectF(rect()).adjusted(groupSideInset, groupVerticalInset, -groupSideInset, -groupVerticalInset);
    QPainterPath shape;
    // The two shapes overlap, and the default odd-even rule would leave the overlap unpainted.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(panel, groupCornerRadius, groupCornerRadius);
    // Squares the lower corners: in a row 44 high the panel spans 2 to 42, and this rectangle
    // covers 10 to 42.
    shape.addRect(panel.adjusted(0, groupCornerRadius, 0, 0));
    const int colorValue = m_rowSelected ? selectedGroupColor : groupColor;
    // If the colour isn't found, white at alpha 0x3d, about 24 percent, is used.
    painter.fillPath(shape.simplified(),
        FigmaColor::colorForFigmaColor(colorValue).value_or(QColor(0xff, 0xff, 0xff, 0x3d)));
}
