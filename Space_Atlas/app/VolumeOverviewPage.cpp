#include "Space_Atlas/app/VolumeOverviewPage.h"

#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/ScaledImageView.h"

#include <QLabel>
#include <QVBoxLayout>

VolumeOverviewPage::VolumeOverviewPage(QWidget* parent)
    : QWidget(parent)
    , m_pieChart(new ScaledImageView)
    , m_overviewVC(new OverviewVolumeViewController)
{
    auto* overview = new QVBoxLayout(this);
    overview->setContentsMargins(QMargins(0, 40, 0, 0));
    overview->setSpacing(12);
    auto* appName = new QLabel(PromoManager::getAppName());
    appName->setAlignment(Qt::AlignCenter);
    appName->setFont(FigmaTextStyle(FigmaTextStyle::style26).data().font());
    QPalette namePalette = appName->palette();
    namePalette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_caption2__78percents_).color());
    appName->setPalette(namePalette);
    overview->addWidget(appName);
    // The pie chart stands for the diagram the scan will draw here. It takes at most its own
    // height and gives way first: in a short window the panel below keeps every row.
    m_pieChart->setImage(Image::named(QStringLiteral("pie_chart")));
    const int pictureHeight = m_pieChart->image() ? int(m_pieChart->image()->size().height()) : 0;
    m_pieChart->setMaximumHeight(pictureHeight);
    m_pieChart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    overview->addWidget(m_pieChart, 1);
    overview->addWidget(m_overviewVC);
}
