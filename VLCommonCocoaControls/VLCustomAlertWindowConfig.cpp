#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"

#include "Space_Atlas/textkit/MarkupBridge.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

namespace {

// Plain text: the tag styler without any style drops the tags and reads the escapes back,
// so texts written for a styled look (escaped names included) show the same words.
std::shared_ptr<const AttributedStringGenerator> plainText()
{
    return std::make_shared<MarkupBridge>();
}

} // namespace

VLCustomAlertWindowConfig::VLCustomAlertWindowConfig(ImagePtr iconImage, GeneratorPtr messageTextStyle,
    GeneratorPtr informativeTextStyle, VLCustomAlertButtonConfig mainButtonStyle,
    VLCustomAlertButtonConfig standardButtonStyle, BackgroundViewCreater backgroundViewCreater,
    BackgroundConfigBlock backgroundConfigBlock,
    std::optional<AlertWindowSuppressionButtonConfig> suppressionButtonConfig,
    std::optional<AlertWindowLinkButtonConfig> linkButtonConfig)
    : m_iconImage(std::move(iconImage))
    , m_messageTextStyle(std::move(messageTextStyle))
    , m_informativeTextStyle(std::move(informativeTextStyle))
    , m_mainButtonStyle(std::move(mainButtonStyle))
    , m_standardButtonStyle(std::move(standardButtonStyle))
    , m_backgroundViewCreator(std::move(backgroundViewCreater))
    , m_backgroundConfigBlock(std::move(backgroundConfigBlock))
    , m_suppressionButtonConfig(std::move(suppressionButtonConfig))
    , m_linkButtonConfig(std::move(linkButtonConfig))
{
    // A look without a text style still shows its texts.
    if (!m_messageTextStyle)
        m_messageTextStyle = plainText();
    if (!m_informativeTextStyle)
        m_informativeTextStyle = plainText();
}

VLCustomAlertWindowConfig VLCustomAlertWindowConfig::defaultConfig()
{
    // Plain text, not a generator that blanks every text: an alert made before the shared
    // look is installed must still show its words.
    const GeneratorPtr text = plainText();
    const CustomButtonStyleModifierPtr unchanged = std::make_shared<CompoundCustomButtonStyleModifier>();
    const VLCustomAlertButtonConfig button { unchanged, {} };
    return VLCustomAlertWindowConfig(nullptr, text, text, button, button, {}, {}, std::nullopt, std::nullopt);
}
