/*
 * Builds the controller that explains missing folder access, and runs its action button. The
 * protected folders are probed once; the resulting rows decide whether access counts as granted,
 * fill the lock picture and, through the longer buildConfigurator, supply the folders named in the
 * texts. The button leads to showUnreadableFolder, which reveals a folder or, with none to show,
 * goes by way of openSecuritySettings and openSettingsPane to the help page. The function that
 * opens that page is process-wide and can be replaced with setHelpPageOpener.
 */
#include "Space_Atlas/access/GrantAccessFactory.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/SecurityAndPrivacyTab.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "foundation/gui/FinderReveal.h"
#include "foundation/Scheduler.h"

#include <QDesktopServices>
#include <QDir>

#include <algorithm>

namespace {

std::function<void(const QUrl&)>& grantAccessHelpPageOpener()
{
    // Returned by reference so that setHelpPageOpener can assign to it; the default hands the URL
    // to the desktop's own handler.
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

std::shared_ptr<MarkupBridge> grantAccessBridge(FigmaTextStyle style, FigmaColor color)
{
    auto bridge = std::make_shared<MarkupBridge>();
    bridge->applyFigmaStyleOptionalColor(style, color, MarkupBridge::defaultTagString());
    return bridge;
}

} // namespace

std::unique_ptr<VLGrantAccessVC> GrantAccessFactory::makeGrantAccessVC()
{
    auto controller = std::make_unique<VLGrantAccessVC>();
    // The configurator is a snapshot: later changes of access do not alter the one built here.
    controller->setConfigurator(buildConfigurator());
    return controller;
}

VLGrantAccessVC::Configurator GrantAccessFactory::buildConfigurator()
{
    const std::vector<FolderLocksPicture::Row> folders
        = protectedFolderRows(AccessChecker().pathsToBeAccessed(), &FullDiskAccessManager::probeFolder);
    // True for no rows as well: when none of the protected folders exists, access counts as
    // granted, as in FullDiskAccessManager. Verdict and picture come from the same probes and so
    // cannot disagree.
    const bool granted = std::all_of(
        folders.begin(), folders.end(), [](const FolderLocksPicture::Row& row) { return row.readable; });
    return buildConfigurator(granted, PromoManager::getAppName(), folders);
}

std::vector<FolderLocksPicture::Row> GrantAccessFactory::protectedFolderRows(
    const QStringList& folders, const FullDiskAccessManager::FolderProbe& probe)
{
    const QString home = QDir::homePath();
    std::vector<FolderLocksPicture::Row> rows;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const FullDiskAccessManager::FolderState state = probe(folder);
        if (state == FullDiskAccessManager::FolderState::missing)
            continue;
        QString name = folder;
        // The slash keeps a neighbour with a longer name apart: with home "/home/user",
        // "/home/user/Desktop" becomes "~/Desktop" while "/home/user2/Desktop" stays as it is.
        if (name == home || name.startsWith(home + QLatin1Char('/')))
            name.replace(0, home.size(), QStringLiteral("~"));
        rows.push_back({ name, state == FullDiskAccessManager::FolderState::listable });
    }
    return rows;
}

void GrantAccessFactory::showUnreadableFolder(const QStringList& unreadable)
{
    if (unreadable.isEmpty()) {
        openSecuritySettings(Scheduler::mainQueue());
        return;
    }
    // Selected in its parent: the folder itself cannot be opened.
    FinderReveal::revealInFinderUrls({ QUrl::fromLocalFile(unreadable.first()) });
}

VLGrantAccessVC::Configurator GrantAccessFactory::buildConfigurator(
    bool granted, const QString& appName, const std::vector<FolderLocksPicture::Row>& folders)
{
    using Alignment = TextStyleApplierGenerator::TextAlignment;
    // granted and folders arrive separately and are not compared, so the caller must pass a
    // verdict that matches the rows.
    VLGrantAccessVC::Configurator config;
    QStringList unreadable;
    QStringList unreadablePaths;
    for (const FolderLocksPicture::Row& row : folders) {
        if (row.readable)
            continue;
        // Two forms are kept: the short name for the description and the full path for the action.
        // "~/Desktop" loses its first character and becomes the home folder plus "/Desktop", which
        // undoes the shortening in protectedFolderRows because both use QDir::homePath.
        unreadable << row.name;
        unreadablePaths << (row.name.startsWith(QLatin1Char('~')) ? QDir::homePath() + row.name.mid(1)
                                                                  : row.name);
    }

    auto title = grantAccessBridge(FigmaTextStyle::style29, FigmaColor::text_main__100percents_);
    title->setParagraphStyle(
        TextStyleApplierGenerator::paragraphStyle(Alignment::Left, 18.0), MarkupBridge::defaultTagString());
    config.titleStyle = title;

    auto description = grantAccessBridge(FigmaTextStyle::style5, FigmaColor::text_callout__56percents_);
    description->setParagraphStyle(
        TextStyleApplierGenerator::paragraphStyle(Alignment::Left, 22.0), MarkupBridge::defaultTagString());
    // The pref1 and pref2 tags get styles of their own, set apart by colour from the default tag's
    // text.
    description->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style5, FigmaColor::text_main__100percents_, QStringLiteral("pref1"));
    description->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style4, FigmaColor::text_main__100percents_, QStringLiteral("pref2"));
    config.descriptionStyle = description;

    config.actionBtnStyle = CompoundCustomButtonStyleModifier::initWithModifiers(
        { FigmaTextStyle(FigmaTextStyle::style1).buttonStyle(),
            CompoundCustomButtonStyleModifier::fromDefaultModifiers(
                { CustomButtonStyleDefaultModifier::textColor(
                    FigmaColor(FigmaColor::text_main__100percents_).color()) }) });
    config.actionButtonImgSet = HoverCustomButton::ImagesSet::initWithImages(
        Image::named(QStringLiteral("preferences_general_grant_access_btn")),
        Image::named(QStringLiteral("preferences_general_grant_access_btn_hover")),
        Image::named(QStringLiteral("preferences_general_grant_access_btn_click")));
    config.layoutConfigurator = layoutConfigurator(GrantAccessUIType::preferences, granted);
    config.grantAccessHelpViewConfig
        = { granted ? GrantAccessHelpViewType::granted : GrantAccessHelpViewType::displaySteps, false,
              appName, ApplicationIconImage::image() };

    if (granted) {
        config.titleString = PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName(appName);
        config.descriptionString
            = PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName(appName);
    } else {
        config.titleString = PreferencesLocalizable::gaTitleNeedsAccess();
        config.descriptionString
            = PreferencesLocalizable::grantDiskAccessStepsForFolders(unreadable.join(u'\n'));
    }
    config.linkString = PreferencesLocalizable::linkTitleReadDetailedInstruction();
    config.btnTitle = PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess();
    config.noAccessNeededString = PreferencesLocalizable::fullDiskAccessIsNotRequired();

    config.linkBtnStyle = grantAccessBridge(FigmaTextStyle::style24, FigmaColor::blue_link);
    config.linkBtnURL = VCGLink(VCGLink::fullDiskAccessHelp).url();
    config.hideActionButton = granted;
    // Captured by value, since the action runs after this function has returned; it uses the
    // folders found unreadable at build time.
    config.actionBtnAction = [unreadablePaths] { showUnreadableFolder(unreadablePaths); };
    config.hideLogoView = true;
    config.folderLocks = folders;

    auto notNeeded = grantAccessBridge(FigmaTextStyle::style24, FigmaColor::blue_link);
    notNeeded->setParagraphStyle(TextStyleApplierGenerator::paragraphStyle(Alignment::Center, std::nullopt),
        MarkupBridge::defaultTagString());
    config.noAccessNeededStyle = notNeeded;
    // The classic layout: the help picture beside the texts.
    config.useSimplifiedLayout = false;
    return config;
}

VLGrantAccessVC::LayoutConfigurator GrantAccessFactory::layoutConfigurator(
    GrantAccessUIType type, bool granted)
{
    VLGrantAccessVC::LayoutConfigurator layout;
    if (type == GrantAccessUIType::window) {
        // The values are positional and follow the member order of LayoutConfigurator, so its
        // members cannot be reordered alone. Only the ninth depends on granted here.
        layout = { 350, 325, -45, 35, -37, 20, 335, 10, granted ? 25.0 : 0.0, 12, 6, 25, 0, 0, 0, 1, 25, 0,
            298 };
        return layout;
    }
    // granted changes the third, seventh, eighth and ninth values: 12, 322, 10 and 25 with access,
    // 6, 328, 60 and 0 without. The third and seventh add up to 334 either way.
    layout = { 370, 325, granted ? 12.0 : 6.0, 11, 2, 24, granted ? 322.0 : 328.0, granted ? 10.0 : 60.0,
        granted ? 25.0 : 0.0, 12, 11, 24, -2, 0, 0, 1, 24, 0, 298 };
    return layout;
}

void GrantAccessFactory::openSecuritySettings(Scheduler& scheduler)
{
    // The pane address only decides whether anything happens: without one no page is opened.
    const std::optional<QUrl> url = securyAndPrivacyTabUrl(SecurityAndPrivacyTab::fullDisk);
    if (!url)
        return;
    // The lambda copies the URL because the local optional is gone by the time it runs.
    scheduler.after(200, [url = *url] { openSettingsPane(url); });
}

void GrantAccessFactory::openSettingsPane(const QUrl& url)
{
    // The pane address goes unused; the help page is opened instead, and nothing happens when the
    // link yields no URL.
    static_cast<void>(url);
    if (const std::optional<QUrl> help = VCGLink(VCGLink::fullDiskAccessHelp).url())
        grantAccessHelpPageOpener()(*help);
}

void GrantAccessFactory::setHelpPageOpener(std::function<void(const QUrl&)> opener)
{
    // Holds for every later call in the process. An empty function must not be passed: calling it
    // would throw std::bad_function_call.
    grantAccessHelpPageOpener() = std::move(opener);
}
