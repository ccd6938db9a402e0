#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/AlertWindowLinkButtonConfig.h"
#include "VLCommonCocoaControls/AlertWindowSuppressionButtonConfig.h"
#include "VLCommonCocoaControls/VLCustomAlertButtonConfig.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The whole look of an alert window, handed to it as one value. The text generators are
// shared and never changed, so copies of a configuration share them.
class VLCustomAlertWindowConfig {
public:
    using GeneratorPtr = std::shared_ptr<const AttributedStringGenerator>;
    // Makes the view laid behind the alert's content; the window takes it over.
    using BackgroundViewCreater = std::function<QWidget*()>;
    // Adjusts the alert's window itself (before it is first shown).
    using BackgroundConfigBlock = std::function<void(QWidget* window)>;

    VLCustomAlertWindowConfig(ImagePtr iconImage, GeneratorPtr messageTextStyle,
        GeneratorPtr informativeTextStyle, VLCustomAlertButtonConfig mainButtonStyle,
        VLCustomAlertButtonConfig standardButtonStyle, BackgroundViewCreater backgroundViewCreater,
        BackgroundConfigBlock backgroundConfigBlock,
        std::optional<AlertWindowSuppressionButtonConfig> suppressionButtonConfig,
        std::optional<AlertWindowLinkButtonConfig> linkButtonConfig);

    // What a window shows before it is given a configuration: no icon, the texts as
    // plain text (tags dropped, escapes read back), buttons without images or text
    // style, no background, no checkbox or link look.
    static VLCustomAlertWindowConfig defaultConfig();

    const ImagePtr& iconImage() const { return m_iconImage; }
    const GeneratorPtr& messageTextStyle() const { return m_messageTextStyle; }
    const GeneratorPtr& informativeTextStyle() const { return m_informativeTextStyle; }
    const VLCustomAlertButtonConfig& mainButtonStyle() const { return m_mainButtonStyle; }
    const VLCustomAlertButtonConfig& standardButtonStyle() const { return m_standardButtonStyle; }
    const BackgroundViewCreater& backgroundViewCreater() const { return m_backgroundViewCreator; }
    const BackgroundConfigBlock& backgroundConfigBlock() const { return m_backgroundConfigBlock; }
    void setBackgroundConfigBlock(BackgroundConfigBlock block) { m_backgroundConfigBlock = std::move(block); }
    const std::optional<AlertWindowSuppressionButtonConfig>& suppressionButtonConfig() const
    {
        return m_suppressionButtonConfig;
    }
    const std::optional<AlertWindowLinkButtonConfig>& linkButtonConfig() const { return m_linkButtonConfig; }

private:
    ImagePtr m_iconImage;
    GeneratorPtr m_messageTextStyle;
    GeneratorPtr m_informativeTextStyle;
    VLCustomAlertButtonConfig m_mainButtonStyle;
    VLCustomAlertButtonConfig m_standardButtonStyle;
    BackgroundViewCreater m_backgroundViewCreator;
    BackgroundConfigBlock m_backgroundConfigBlock;
    std::optional<AlertWindowSuppressionButtonConfig> m_suppressionButtonConfig;
    std::optional<AlertWindowLinkButtonConfig> m_linkButtonConfig;
};
