#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/FolderLocksPicture.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewConfig.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AttributedTextLabel;
class ColoredView;
class GrantAccessHelpViewController;
class VLCustomLinkButton;

// Tells the user whether the application may read every protected folder and, when not,
// how to allow it: the help picture on the left, then title, description, a link to the
// detailed instruction and the action button. Built entirely from its configurator; its
// state is fixed when the configurator is applied.
class VLGrantAccessVC : public QWidget {
    Q_OBJECT
public:
    // Distances in points; each places one part (see applyLayout).
    struct LayoutConfigurator {
        qreal leftContainerWidth = 0;
        qreal leftContainerHeight = 0;
        qreal distanceBetweenContainers = 0;
        qreal rightContainerTopDistance = 0;
        qreal leftContainerTopDistance = 0;
        qreal leftContainerLeadingDistance = 0;
        std::optional<qreal> rightContainerWidth;
        qreal titleTrailing = 0;
        qreal descriptionTrailing = 0;
        qreal descriptionTopDistance = 0;
        qreal linkBtnTopDistance = 0;
        qreal actionBtnTopDistance = 0;
        qreal linkBtnLeadingDistance = 0;
        qreal actionBtnLeadingDistance = 0;
        qreal titleLeadingDistance = 0;
        qreal descriptionLeadingDistance = 0;
        qreal leftContainerBottomDistance = 0;
        qreal rightContainerTrailingDistance = 0;
        qreal activeButtonWidth = 0;
    };

    struct LogoViewConfigurator {
        QColor logoContainerColor;
        qreal logoContainerCornerRadius = 0;
        QPointer<QWidget> logoView;
        std::function<void(QWidget* logoView)> logoAnimationAction;
        qreal logoContainerHeight = 0;
        qreal logoContainerWidth = 0;
        qreal logoContainerBottomDistance = 0;
    };

    struct Configurator {
        std::shared_ptr<const AttributedStringGenerator> titleStyle;
        std::shared_ptr<const AttributedStringGenerator> descriptionStyle;
        CustomButtonStyleModifierPtr actionBtnStyle;
        HoverCustomButton::ImagesSet actionButtonImgSet;
        LayoutConfigurator layoutConfigurator;
        ImagePtr leftImage;
        GrantAccessHelpViewConfig grantAccessHelpViewConfig;
        QString titleString;
        QString descriptionString;
        QString linkString;
        QString btnTitle;
        std::shared_ptr<const AttributedStringGenerator> linkBtnStyle;
        std::optional<QColor> linkBtnColor;
        std::optional<QUrl> linkBtnURL;
        bool hideActionButton = false;
        std::function<void()> actionBtnAction;
        std::optional<LogoViewConfigurator> logoViewConfigurator;
        bool hideLogoView = false;
        QString noAccessNeededString;
        std::shared_ptr<const AttributedStringGenerator> noAccessNeededStyle;
        bool useSimplifiedLayout = false;
        // When given, the picture is the program's own folder list with lock badges in place of
        // the help picture.
        std::optional<std::vector<FolderLocksPicture::Row>> folderLocks;
    };

    // The values of the simplified layout; `actionButtonHidden` moves the right block up.
    static LayoutConfigurator simplifiedLayout(bool actionButtonHidden);
    static constexpr int actionButtonHeight = 36;

    explicit VLGrantAccessVC(QWidget* parent = nullptr);
    ~VLGrantAccessVC() override;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Stores and applies it.
    void setConfigurator(Configurator configurator);

    // Runs the logo configurator's animation with the logo view, when there is one.
    void runLogoAnimation();
    // Opens the link button's URL, when it has one.
    void linkButtonPressed();
    void actionButtonPressed();

    // The layout in use: the simplified one or the configurator's.
    LayoutConfigurator appliedLayout() const;

    AttributedTextLabel* titleField() const { return m_titleField; }
    AttributedTextLabel* descriptionField() const { return m_descriptionField; }
    AttributedTextLabel* noAccessNeededField() const { return m_noAccessNeededField; }
    VLCustomLinkButton* instructionBtn() const { return m_instructionBtn; }
    HoverCustomButton* actionBtn() const { return m_actionBtn; }
    QWidget* imageContainer() const { return m_imageContainer; }
    QWidget* rightContainer() const { return m_rightContainer; }
    ColoredView* logoBackgroundView() const { return m_logoBackgroundView; }
    GrantAccessHelpViewController* grantAccessHelpViewController() const
    {
        return m_helpViewController.get();
    }
    FolderLocksPicture* folderLocksPicture() const { return m_folderLocksPicture; }

    QSize sizeHint() const override;

    // Opens a URL; the desktop's handler unless replaced (tests).
    static void setUrlOpener(std::function<void(const QUrl&)> opener);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyConfigurator();
    void applyLogoConfigurator();
    void applyLayout();

    std::optional<Configurator> m_configurator;
    QWidget* m_imageContainer;
    QWidget* m_rightContainer;
    AttributedTextLabel* m_titleField;
    AttributedTextLabel* m_descriptionField;
    VLCustomLinkButton* m_instructionBtn;
    HoverCustomButton* m_actionBtn;
    AttributedTextLabel* m_noAccessNeededField;
    ColoredView* m_logoBackgroundView;
    QWidget* m_logoViewContainer;
    std::unique_ptr<GrantAccessHelpViewController> m_helpViewController;
    QPointer<FolderLocksPicture> m_folderLocksPicture;
    QPointer<QWidget> m_logoView;
};
