/*
 * Shows one of two images by its selected flag and, when pressed, makes its own category the
 * current one in the source. The source is held weakly, so a press after it has gone changes
 * nothing.
 */
#include "VLCommonCocoaControls/AppIconButton.h"

#include <QMouseEvent>

AppIconButton::AppIconButton(QWidget* parent)
    : CustomButton(parent)
{
}

std::shared_ptr<DiskUsageDetailedInfoCategorySource> AppIconButton::currentCategorySource() const
{
    return m_currentCategorySource ? m_currentCategorySource->lock() : nullptr;
}

void AppIconButton::setCurrentCategorySource(
    std::optional<WeakReference<DiskUsageDetailedInfoCategorySource>> source)
{
    m_currentCategorySource = std::move(source);
}

void AppIconButton::configure()
{
    setImagePosition(ImagePosition::ImageOnly);
    setTitle(QString());
    setFixedSize(buttonWidth, buttonHeight);
    showSelectionImage();
}

void AppIconButton::showSelectionImage()
{
    const ImagePtr image = m_isSelected ? m_selectImage : m_stateImage;
    setImage(image);
    // The alternate image is the same, so both of the button's image slots agree.
    setAlternateImage(image);
    update();
}

void AppIconButton::mousePressEvent(QMouseEvent* event)
{
    CustomButton::mousePressEvent(event);
    // A button without a category still gets the base press handling.
    if (!m_appCategory)
        return;
    if (const auto source = currentCategorySource())
        source->setCurrentCategory(*m_appCategory);
}
