#pragma once

#include "VLCocoaPackage/CustomButton.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoCategorySource.h"
#include "foundation/WeakReference.h"

#include <optional>

// The icon button of one category's tool above the detail pages: 74 by 40 points, showing
// its selected image while its category is shown. A press makes its category the shown one.
class AppIconButton : public CustomButton {
public:
    static constexpr int buttonWidth = 74;
    static constexpr int buttonHeight = 40;

    explicit AppIconButton(QWidget* parent = nullptr);

    std::optional<DiskUsageCategoryType> appCategory() const { return m_appCategory; }
    void setAppCategory(std::optional<DiskUsageCategoryType> category) { m_appCategory = category; }
    std::shared_ptr<DiskUsageDetailedInfoCategorySource> currentCategorySource() const;
    void setCurrentCategorySource(std::optional<WeakReference<DiskUsageDetailedInfoCategorySource>> source);
    const ImagePtr& selectImage() const { return m_selectImage; }
    void setSelectImage(ImagePtr image) { m_selectImage = std::move(image); }
    const ImagePtr& stateImage() const { return m_stateImage; }
    void setStateImage(ImagePtr image) { m_stateImage = std::move(image); }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected) { m_isSelected = selected; }

    // The fixed look: no border or title, its size, and the image of its selection state for
    // both the normal and the pressed look.
    void configure();
    // Shows the image of the present selection state.
    void showSelectionImage();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<DiskUsageCategoryType> m_appCategory;
    std::optional<WeakReference<DiskUsageDetailedInfoCategorySource>> m_currentCategorySource;
    ImagePtr m_selectImage;
    ImagePtr m_stateImage;
    bool m_isSelected = false;
};
