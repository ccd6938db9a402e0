/*
 * Builds a settings page of checkboxes and keeps it in step with a settings object in two separate
 * directions. The constructor makes and lays out the widgets but reads no setting, so the boxes
 * show real values only after updateData has run. In the other direction, a click goes through the
 * connection made in makeCheckbox to the handler passed in, which reads its box and writes one
 * setting. The handlers share nothing but the settings reference, and there is no separate save
 * step.
 */
#include "Space_Atlas/app/PreferencesGeneralView.h"

#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowControllerLinks.h"
#include "platform/NotificationCenter.h"

#include <QVBoxLayout>

namespace {

AttributedString checkboxTitle(const QString& text)
{
    return TextStyleApplierGenerator::generateWithColor(
        FigmaColor(FigmaColor::text_main__100percents_).color(), FigmaTextStyle::style29)
        ->convertString(text);
}

// Builds the description from marked-up text: the paragraph and text styles apply to the default
// tag, which stands for the whole string, and the link applies only to the part tagged "link".
AttributedString anonymousDataDescription()
{
    MarkupBridge bridge;
    const QString whole = MarkupBridge::defaultTagString();
    // Line spacing 4: four points between lines.
    QTextBlockFormat paragraph = TextStyleApplierGenerator::paragraphStyle(
        TextStyleApplierGenerator::TextAlignment::Left, std::nullopt);
    paragraph.setLineHeight(4, QTextBlockFormat::LineDistanceHeight);
    bridge.setParagraphStyle(paragraph, whole);
    bridge.applyFigmaStyleOptionalColor(
        FigmaTextStyle::style24, FigmaColor::text_callout__56percents_, whole);
    // The address is optional; without one the text is still converted and shown, just with no
    // link set on it.
    if (const auto url
        = VLPrivacyPolicyWindowControllerLinks(VLPrivacyPolicyWindowControllerLinks::privacyPolicy).url())
        bridge.setLink(*url, QStringLiteral("link"));
    return bridge.convertString(PreferencesLocalizable::sendAnonymousDescription());
}

} // namespace

PreferencesGeneralView::PreferencesGeneralView(QWidget* parent)
    : PreferencesGeneralView(RateDialogDefaults::standard(), parent)
{
}

// The settings are held by reference, not copied, so they must outlive the view. The shorter
// constructor passes the standard ones; this one lets a caller supply others.
PreferencesGeneralView::PreferencesGeneralView(RateDialogDefaults& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    m_playSoundBySelectionCheckbox = makeCheckbox(PreferencesLocalizable::checkboxTitlePlaySoundBySelection(),
        &PreferencesGeneralView::playSoundBySelectionCheckboxPressed);
    m_playSoundOnTheFinishOfScanningCheckbox
        = makeCheckbox(PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning(),
            &PreferencesGeneralView::playSoundOnTheFinishOfScanningCheckboxPressed);
    m_showHintForSelectedItemCheckbox
        = makeCheckbox(PreferencesLocalizable::checkboxTitleShowHintForSelectedItems(),
            &PreferencesGeneralView::showHintForSelectedItemCheckboxPressed);
    m_regularHintCheckbox = makeCheckbox(PreferencesLocalizable::checkboxTitleRegularHint(),
        &PreferencesGeneralView::regularHintCheckboxPressed);
    m_separatorView = makeSeparator();
    m_sendAnonymousDataCheckbox = makeCheckbox(PreferencesLocalizable::checkboxTitleSendAnonymousData(),
        &PreferencesGeneralView::onSendAnonymousDataButtonPressed);
    m_sendAnonymousDataTextView = new AttributedTextLabel(this);
    m_sendAnonymousDataTextView->setAttributedStringValue(anonymousDataDescription());
    m_separatorView1 = makeSeparator();
    m_allowRemovingHiddenFiles = makeCheckbox(PreferencesLocalizable::allowRemovingHiddenFiles(),
        &PreferencesGeneralView::onAllowRemovingHiddenFilesPressed);
    m_allowRemovingHiddenFilesWarningLabel = new AttributedTextLabel(this);
    m_allowRemovingHiddenFilesWarningLabel->setAttributedStringValue(
        TextStyleApplierGenerator::generate(FigmaColor::text_callout__56percents_, FigmaTextStyle::style24)
            ->convertString(PreferencesLocalizable::allowRemovingHiddenFilesWarning()));

    // The analytics setting is not offered.
    m_separatorView->hide();
    // The hidden widgets are still created and added to the layout, because updateData sets the
    // checkbox whether or not it is visible. A box layout gives hidden widgets no space, so they
    // leave no gap between the rows around them.
    m_sendAnonymousDataTextView->hide();
    m_sendAnonymousDataCheckbox->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 24);
    layout->setSpacing(14);
    for (QWidget* view : std::initializer_list<QWidget*> { m_playSoundBySelectionCheckbox,
             m_playSoundOnTheFinishOfScanningCheckbox, m_showHintForSelectedItemCheckbox,
             m_regularHintCheckbox, m_separatorView, m_sendAnonymousDataCheckbox, m_sendAnonymousDataTextView,
             m_separatorView1, m_allowRemovingHiddenFiles })
        layout->addWidget(view);
    // Takes back part of the layout's spacing so that the warning sits closer to the checkbox it
    // belongs to: 14 - 8 = 6.
    layout->addSpacing(-8);
    auto* warningRow = new QHBoxLayout;
    // Indents the warning by 24 on top of the page's left margin of 40, so it starts 64 from the
    // page's edge.
    warningRow->setContentsMargins(24, 0, 0, 0);
    warningRow->addWidget(m_allowRemovingHiddenFilesWarningLabel);
    layout->addLayout(warningRow);
    // Takes the leftover height, so the rows stay together at the top when the page is taller than
    // its content.
    layout->addStretch(1);
}

// Takes the handler as a member pointer, so one connection serves every box. The box is a child of
// the view and is destroyed with it.
ImageCheckBox* PreferencesGeneralView::makeCheckbox(
    const QString& title, void (PreferencesGeneralView::*action)())
{
    auto* checkbox = new ImageCheckBox(this);
    checkbox->setAttributedTitle(checkboxTitle(title));
    checkbox->setImage(Image::named(QStringLiteral("preferences_checkbox")));
    checkbox->setAlternateImage(Image::named(QStringLiteral("preferences_checkbox_on")));
    // Only a user's click runs the action; updateData sets the boxes without it.
    connect(checkbox, &ImageCheckBox::clicked, this, [this, action] { (this->*action)(); });
    return checkbox;
}

ColoredView* PreferencesGeneralView::makeSeparator()
{
    auto* separator = new ColoredView(this);
    separator->setFixedHeight(1);
    separator->setBackgroundColor(FigmaColor(FigmaColor::dark_3__24percents_).color());
    return separator;
}

// Copies in one direction only, from settings to boxes. A setting changed elsewhere while the page
// is visible does not show until the next call.
void PreferencesGeneralView::updateData()
{
    m_playSoundBySelectionCheckbox->setChecked(m_settings.playSoundBySelection());
    m_playSoundOnTheFinishOfScanningCheckbox->setChecked(m_settings.playSoundOnTheFinishOfScanning());
    m_showHintForSelectedItemCheckbox->setChecked(m_settings.showHintForSelectedItem());
    m_regularHintCheckbox->setChecked(m_settings.showRegularHint());
    m_sendAnonymousDataCheckbox->setChecked(m_settings.sendAnonymousData());
    m_allowRemovingHiddenFiles->setChecked(m_settings.allowRemovingHiddenFiles());
}

// Stores what the box shows instead of flipping the stored value, so a setting that changed
// elsewhere in the meantime still ends up matching the box. Only state 1 counts as on; any other
// state is stored as off. The other handlers follow the same rule.
void PreferencesGeneralView::playSoundBySelectionCheckboxPressed()
{
    m_settings.setPlaySoundBySelection(m_playSoundBySelectionCheckbox->state() == 1);
}

void PreferencesGeneralView::playSoundOnTheFinishOfScanningCheckboxPressed()
{
    m_settings.setPlaySoundOnTheFinishOfScanning(m_playSoundOnTheFinishOfScanningCheckbox->state() == 1);
}

void PreferencesGeneralView::showHintForSelectedItemCheckboxPressed()
{
    m_settings.setShowHintForSelectedItem(m_showHintForSelectedItemCheckbox->state() == 1);
}

void PreferencesGeneralView::regularHintCheckboxPressed()
{
    m_settings.setShowRegularHint(m_regularHintCheckbox->state() == 1);
}

void PreferencesGeneralView::onSendAnonymousDataButtonPressed()
{
    m_settings.setSendAnonymousData(m_sendAnonymousDataCheckbox->state() == 1);
}

void PreferencesGeneralView::onAllowRemovingHiddenFilesPressed()
{
    m_settings.setAllowRemovingHiddenFiles(m_allowRemovingHiddenFiles->state() == 1);
    // Posted after the write, so an observer that reads the setting in response finds the new
    // value.
    platform::NotificationCenter::defaultCenter().post(allowRemovingHiddenFilesChangedNotification);
}
