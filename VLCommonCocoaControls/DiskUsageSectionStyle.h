#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/DiagramUIConfigurator.h"
#include "VLCommonCocoaControls/DiskUsageCategoryVC.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoNavigationVC.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

// The whole look of the disk-usage section, which its host supplies.
struct DiskUsageSectionStyle {
    std::shared_ptr<AttributedStringGenerator> volumeLabelStyle;
    std::optional<QColor> backgroundColor;
    double cornerRadius = 0.0;
    double borderWidth = 0.0;
    std::optional<QColor> borderColor;
    // A view that should also be a VLCustomSpinner; the section takes it into its header.
    QPointer<QWidget> spinner;
    std::shared_ptr<AttributedStringGenerator> hddUsedLabelStyle;
    CustomButtonStyleModifierPtr actionBtnStyle;
    HoverCustomButton::ImagesSet actionBtnImageSet;
    ImagePtr disclosureBtnCollapsedImage;
    ImagePtr disclosureBtnActiveCollapsedImg;
    ImagePtr disclosureBtnExpandedImage;
    ImagePtr disclosureBtnActiveExpandedImg;
    DiagramUIConfigurator<DiskUsageCategoryType> diskUsageDiagramUIConfigurator;
    DiskUsageCategoryVC::UIConfigurator diskUsageCategoryVCUIConfigurator;
    DiskUsageDetailedInfoNavigationVC::UIConfigurator diskUsageDetailedInfoNavigationUIConfigurator;
};
