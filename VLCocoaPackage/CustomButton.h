#pragma once

#include "VLCocoaPackage/CustomButtonAttributedStringGenerator.h"
#include "VLCocoaPackage/CustomButtonCell.h"
#include "VLCocoaPackage/CustomButtonStyle.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/TrackingArea.h"
#include "foundation/gui/AttributedString.h"

#include <QAbstractButton>
#include <QCursor>

#include <memory>
#include <optional>

// The kit's push button. Its look comes from one CustomButtonStyle it owns; a derived
// button describes how it differs from the default by returning a modifier from
// styleModifier(). Once loaded (awakeFromNib) its titles are styled text made by two
// generators, one for the title and one for the alternate title shown while pressed.
//
// The button keeps its own enabled flag: a disabled kit button answers isEnabled() false,
// fades to the style's disabled alpha and drops mouse presses and releases (and the
// keyboard's click keys), while the Qt widget itself stays enabled, so its title keeps
// its colours under the alpha.
class CustomButton : public QAbstractButton {
    Q_OBJECT
public:
    // Where the image sits beside the title; the numbers are the platform's.
    using ImagePosition = CustomButtonCell::ImagePosition;
    using TextAlignment = TextAttributes::TextAlignment;
    using LineBreakMode = TextAttributes::LineBreakMode;

    explicit CustomButton(QWidget* parent = nullptr);

    // The loading step an interface file would run: the button's font, alignment,
    // images and line-break mode go into its style, then styleModifier() is applied and
    // the look updated. Call it once, after construction and set-up; before it the
    // button is not styled, and a button never loaded never is.
    virtual void awakeFromNib();
    bool isLoaded() const { return m_isLoaded; }

    // The style (named so as not to hide QWidget::style()). Changes show after
    // configureGenerators() and updateAppearance(), as applyStyleModifier() does.
    CustomButtonStyle& buttonStyle() { return *m_style; }
    const CustomButtonStyle& buttonStyle() const { return *m_style; }

    const CustomButtonAttributedStringGeneratorPtr& normalMarkup() const { return m_normalMarkup; }
    void setNormalMarkup(CustomButtonAttributedStringGeneratorPtr markup);
    const CustomButtonAttributedStringGeneratorPtr& alternateMarkup() const { return m_alternateMarkup; }
    void setAlternateMarkup(CustomButtonAttributedStringGeneratorPtr markup);

    const std::optional<QSize>& intrinsicContentSizeCached() const { return m_intrinsicContentSizeCached; }

    virtual void applyStyleModifier(const CustomButtonStyleModifier& modifier);
    // Default: a modifier that changes nothing.
    virtual CustomButtonStyleModifierPtr styleModifier() const;
    virtual void updateAppearance();
    virtual AttributedString makeAttributedTitle(const QString& text) const;
    virtual AttributedString makeAttributedAlternateTitle(const QString& text) const;
    // Title width + 4 + indents, combined with the image by the image position, widened
    // by the style's increase and minimum, rounded up.
    virtual QSize contentSizeForAttributedTitle(const AttributedString& title) const;

    // The cursor over the button; none gives the usual cursor back.
    virtual std::optional<QCursor> useCursor() const { return m_useCursor; }
    virtual void setUseCursor(std::optional<QCursor> cursor);

    // With tracking on, an enabled button reports the pointer entering and leaving while
    // its window is active.
    virtual bool isTrackingEnable() const { return m_isTrackingEnable; }
    virtual void setTrackingEnable(bool enable);
    const std::shared_ptr<TrackingArea>& trackingArea() const { return m_trackingArea; }
    // Rebuilds an existing tracking area over the current bounds; run on every resize.
    virtual void updateTrackingAreas();

    // Set titles here: QAbstractButton::setText() alone leaves the styled titles as they were.
    QString title() const { return text(); }
    void setTitle(const QString& title);

    // The kit's own enabled flag; deliberately hides QWidget's, which stays true.
    bool isEnabled() const { return m_clickEnabled; }
    virtual void setEnabled(bool enabled);

    // What the button draws. Set before loading, image, alternate image, alignment and
    // line-break mode are copied into the style; after it the style sets them.
    const CustomButtonCell& cell() const { return m_cell; }
    const ImagePtr& image() const { return m_cell.image(); }
    void setImage(ImagePtr image);
    const ImagePtr& alternateImage() const { return m_cell.alternateImage(); }
    void setAlternateImage(ImagePtr image);
    void setImagePosition(ImagePosition position);
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { m_lineBreakMode = mode; }
    const AttributedString& attributedTitle() const { return m_cell.title(); }
    const AttributedString& attributedAlternateTitle() const { return m_cell.alternateTitle(); }
    qreal alphaValue() const { return m_cell.alphaValue(); }
    void setAlphaValue(qreal alpha);

    // The intrinsic content size, computed at most once between two appearance updates.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeTrackingArea();
    void setPlainTitles(const QString& title);

    bool m_isLoaded = false;
    CustomButtonStylePtr m_style = std::make_shared<CustomButtonStyle>();
    CustomButtonAttributedStringGeneratorPtr m_normalMarkup;
    CustomButtonAttributedStringGeneratorPtr m_alternateMarkup;
    bool m_clickEnabled = true;
    mutable std::optional<QSize> m_intrinsicContentSizeCached;
    std::optional<QCursor> m_useCursor;
    std::shared_ptr<TrackingArea> m_trackingArea;
    bool m_isTrackingEnable = false;

    CustomButtonCell m_cell;
    TextAlignment m_alignment = TextAlignment::Center;
    LineBreakMode m_lineBreakMode = LineBreakMode::ByClipping;
};
