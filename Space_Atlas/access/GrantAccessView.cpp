/*
 * Fills the Disk Access page once, in the constructor, from the list of unreadable folders: an
 * empty list gives the readable title and description, any other list gives the folders followed
 * by advice. The texts arrive as tagged strings, and the two style helpers build the bridges that
 * convert them for the labels. The same list later answers isReadable, so the state and the shown
 * text agree.
 */
#include "Space_Atlas/access/GrantAccessView.h"

#include "Space_Atlas/access/GrantAccessViewLocalizable.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QVBoxLayout>

namespace {

std::shared_ptr<MarkupBridge> titleStyle()
{
    auto bridge = std::make_shared<MarkupBridge>();
    bridge->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style29, FigmaColor::text_main__100percents_, MarkupBridge::defaultTagString());
    bridge->setParagraphStyle(
        TextStyleApplierGenerator::paragraphStyle(TextStyleApplierGenerator::TextAlignment::Left, 18.0),
        MarkupBridge::defaultTagString());
    return bridge;
}

// The description, with the folder list in the main text colour.
std::shared_ptr<MarkupBridge> descriptionStyle()
{
    auto bridge = std::make_shared<MarkupBridge>();
    bridge->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style5, FigmaColor::text_callout__56percents_, MarkupBridge::defaultTagString());
    bridge->setParagraphStyle(
        TextStyleApplierGenerator::paragraphStyle(TextStyleApplierGenerator::TextAlignment::Left, 22.0),
        MarkupBridge::defaultTagString());
    // The tag name must match the <folder> markup the constructor writes around each folder;
    // renaming it on one side only would lose this style.
    bridge->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style4, FigmaColor::text_main__100percents_, QStringLiteral("folder"));
    return bridge;
}

} // namespace

GrantAccessView::GrantAccessView(const QString& appName, QStringList unreadableFolders, QWidget* parent)
    : QWidget(parent)
    , m_unreadableFolders(std::move(unreadableFolders))
    , m_titleField(new AttributedTextLabel(this))
    , m_descriptionField(new AttributedTextLabel(this))
{
    // The text class escapes its arguments; the folders are escaped here.
    QString description;
    // The member is tested, not the parameter, which has been moved from by now.
    if (isReadable()) {
        m_titleField->setAttributedStringValue(
            titleStyle()->convertString(GrantAccessViewLocalizable::readableTitleWithAppName(appName)));
        description = GrantAccessViewLocalizable::readableDescription();
    } else {
        m_titleField->setAttributedStringValue(
            titleStyle()->convertString(GrantAccessViewLocalizable::unreadableTitle()));
        description = GrantAccessViewLocalizable::unreadableDescriptionWithAppName(appName);
        // Each folder starts its own line: "~/Desktop" is added as a line break and
        // <folder>~/Desktop</folder>. Without prepareString, markup characters in a folder's name
        // could be taken for tags.
        for (const QString& folder : std::as_const(m_unreadableFolders))
            description += QStringLiteral("\n<folder>%1</folder>").arg(MarkupBridge::prepareString(folder));
        // Two line breaks leave an empty line between the last folder and the advice.
        description += QStringLiteral("\n\n") + GrantAccessViewLocalizable::unreadableAdvice();
    }
    m_descriptionField->setAttributedStringValue(descriptionStyle()->convertString(description));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 32, 40, 24);
    layout->setSpacing(12);
    layout->addWidget(m_titleField);
    layout->addWidget(m_descriptionField);
    // The stretch takes the spare height, so both labels stay at the top when the page grows.
    layout->addStretch(1);
}
