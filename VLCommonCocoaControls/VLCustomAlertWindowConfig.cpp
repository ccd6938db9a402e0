#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

VLCustomAlertWindowConfig::VLCustomAlertWindowConfig(ImagePtr iconImage, GeneratorPtr messageTextStyle,
    GeneratorPtr informativeTextStyle, VLCustomAlertButtonConfig mainButtonStyle,
    VLCustomAlertButtonConfig standartButtonStyle, BackgroundViewCreater backgroundViewCreater,
    BackgroundConfigBlock backgroundConfigBlock,
    std::optional<AlertWindowSuppressionButtonConfig> suppressionButtonConfig,
    std::optional<AlertWindowLinkButtonConfig> linkButtonConfig)
    : m_iconImage(std::move(iconImage))
    , m_messageTextStyle(std::move(messageTextStyle))
    , m_informativeTextStyle(std::move(informativeTextStyle))
    , m_mainButtonStyle(std::move(mainButtonStyle))
    , m_standartButtonStyle(std::move(standartButtonStyle))
    , m_backgroundViewCreater(std::move(backgroundViewCreater))
    , m_backgroundConfigBlock(std::move(backgroundConfigBlock))
    , m_suppressionButtonConfig(std::move(suppressionButtonConfig))
    , m_linkButtonConfig(std::move(linkButtonConfig))
{
    // A look without a text style still shows its texts.
    if (!m_messageTextStyle)
        m_messageTextStyle = std::make_shared<EmptyAttributedStringGenerator>();
    if (!m_informativeTextStyle)
        m_informativeTextStyle = std::make_shared<EmptyAttributedStringGenerator>();
}

VLCustomAlertWindowConfig VLCustomAlertWindowConfig::defaultConfig()
{
    // Plain text, not a generator that blanks every text: an alert made before the shared
    // look is installed must still show its words.
    const GeneratorPtr plainText = std::make_shared<EmptyAttributedStringGenerator>();
    const CustomButtonStyleModifierPtr unchanged = std::make_shared<CompoundCustomButtonStyleModifier>();
    const VLCustomAlertButtonConfig button { unchanged, {} };
    return VLCustomAlertWindowConfig(
        nullptr, plainText, plainText, button, button, {}, {}, std::nullopt, std::nullopt);
}
