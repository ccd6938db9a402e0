#include "Space_Atlas/app/VolumeOverviewPage.h"

#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCocoaPackage/Image.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QPixmap overviewPagePixmap(const QString& name)
{
    const ImagePtr image = Image::named(name);
    if (!image || image->representations().isEmpty())
        return {};
    QImage picture = image->representations().last();
    picture.setDevicePixelRatio(picture.width() / std::max(1.0, image->size().width()));
    return QPixmap::fromImage(picture);
}

} // namespace

VolumeOverviewPage::VolumeOverviewPage(QWidget* parent)
    : QWidget(parent)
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
    // The pie chart stands for the diagram the scan will draw here.
    auto* pieChart = new QLabel;
    pieChart->setAlignment(Qt::AlignCenter);
    pieChart->setPixmap(overviewPagePixmap(QStringLiteral("pie_chart")));
    overview->addWidget(pieChart);
    overview->addWidget(m_overviewVC, 1);
}
