#include "Space_Atlas/operations/RemoveListPresenter.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/OperationsManager.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/operations/ReviewSheetDialog.h"
#include "Space_Atlas/operations/SelectionInfoState.h"
#include "Space_Atlas/operations/VLSelectionInfoPresenterImplFactory.h"

#include "VLCocoaPackage/Tabs.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

#include <QAction>
#include <QDialog>
#include <QVBoxLayout>

namespace {
// The main menu's item commands.
constexpr int showInFinderCode = 0;
constexpr int quickLookCode = 1;
constexpr int getInfoCode = 2;
} // namespace

RemoveListPresenter::RemoveListPresenter(std::shared_ptr<OperationsManager> model,
    ActionTypeContextMenuController* actionTypeMenuController, std::shared_ptr<SelectionInfo> selectionInfo,
    QWidget* hostWindow)
    : m_selectionInfoPresenter(VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter())
    , m_model(std::move(model))
    , m_actionTypeMenuController(actionTypeMenuController)
    , m_hostWindow(hostWindow)
    , m_vc(new RemoveListViewController)
{
    m_vc->setDelegate(this);
    // The sheet's view owns the capsule from here on.
    if (QLayout* footer = m_vc->sizeContainerView()->layout())
        footer->addWidget(m_selectionInfoPresenter->view());
    if (m_model)
        m_vc->setRunReport(m_model->services().sheetReport);
    m_vc->setModelViewRepresentation(m_model ? m_model->getViewRepresentation() : nullptr);
    m_vc->setActionTypeMenuController(actionTypeMenuController);
    m_selectionInfoPresenter->showWithSelectionInfoState(std::move(selectionInfo));
}

std::function<std::shared_ptr<ReviewSheetPresenter>(const std::shared_ptr<OperationsManager>&,
    ActionTypeContextMenuController&, const std::shared_ptr<SelectionInfoState>&)>
RemoveListPresenter::factoryFor(QWidget* hostWindow, QuickLookHandler quickLook)
{
    return [host = QPointer<QWidget>(hostWindow), quickLook = std::move(quickLook)](
               const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& actionMenu,
               const std::shared_ptr<SelectionInfoState>& selectionInfo)
               -> std::shared_ptr<ReviewSheetPresenter> {
        if (!host)
            return nullptr;
        auto presenter = std::make_shared<RemoveListPresenter>(manager, &actionMenu, selectionInfo, host);
        presenter->setQuickLookHandler(quickLook);
        return presenter;
    };
}

RemoveListPresenter::~RemoveListPresenter()
{
    m_alive.reset();
    if (m_vc)
        m_vc->setDelegate(nullptr);
    m_dismissed = nullptr;
    // The presenter may go from inside one of the sheet's own button presses; the sheet's
    // queue moves on.
    if (m_sheet) {
        if (!Tabs::vl_withdrawSheet(m_sheet))
            m_sheet->done(QDialog::Rejected);
        m_sheet->deleteLater();
    } else if (m_vc) {
        m_vc->deleteLater();
    }
}

bool RemoveListPresenter::presentAsSheet(std::function<void()> dismissed)
{
    if (!m_hostWindow || m_sheet || !m_vc)
        return false;
    m_dismissed = std::move(dismissed);
    QWidget* host = m_hostWindow->window();
    auto* sheet = new ReviewSheetDialog(host);
    m_sheet = sheet;
    sheet->setObjectName(QStringLiteral("RemoveListSheet"));
    // Escape and the window's close button are the Cancel button: refused while a run goes on.
    sheet->setRefusesToClose([model = std::weak_ptr<OperationsManager>(m_model)] {
        const std::shared_ptr<OperationsManager> owner = model.lock();
        return owner && owner->isBusy();
    });
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vc);
    sheet->resize(720, 520);
    // The command goes as soon as the sheet closes, whatever closed it.
    QObject::connect(sheet, &QDialog::finished, sheet, [alive = std::weak_ptr<bool>(m_alive), this] {
        if (alive.lock())
            sheetDidEnd();
    });
    // A window-modal sheet blocks the main window's shortcuts: the keys of the main menu's
    // items are the sheet's too, and each item still decides whether it acts now.
    for (QAction* action : host->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcutContext() == Qt::ApplicationShortcut)
            sheet->addAction(action);
    }
    // Through the window's sheet queue: a sheet asked for meanwhile (a rate page) waits
    // until this one has gone.
    Tabs::vl_beginSheet(host, sheet, std::function<void()>());
    return true;
}

bool RemoveListPresenter::isVisible() const
{
    return m_sheet && m_sheet->isVisible();
}

void RemoveListPresenter::changeActionTypeTo(CollectionAction action)
{
    if (m_actionTypeMenuController)
        m_actionTypeMenuController->setAction(action);
}

void RemoveListPresenter::startOperation()
{
    if (m_model)
        m_model->start();
}

bool RemoveListPresenter::canPerformMainMenuAction(QAction*)
{
    return m_vc && m_vc->outline().itemUrl(RemoveListOutline::SelectionType::selected).has_value();
}

void RemoveListPresenter::performMainMenuAction(QAction* menuItem)
{
    bool isCode = false;
    const int code = menuItem ? menuItem->data().toInt(&isCode) : -1;
    performMainMenuAction(isCode ? code : -1);
}

void RemoveListPresenter::performMainMenuAction(int code)
{
    using Type = RemoveListOutline::ContextMenuType;
    if (!m_vc)
        return;
    const Type type = code == showInFinderCode ? Type::showInFinder
        : code == quickLookCode                ? Type::quickLook
        : code == getInfoCode                  ? Type::getInfo
                                               : Type::none;
    m_vc->performContextAction(type, RemoveListOutline::SelectionType::selected);
}

void RemoveListPresenter::dismissSheet()
{
    if (!m_sheet)
        return;
    // A sheet still waiting for its turn leaves its queue unseen; the shown one closes.
    if (Tabs::vl_withdrawSheet(m_sheet))
        sheetDidEnd();
    else
        m_sheet->done(QDialog::Rejected);
}

void RemoveListPresenter::sheetDidEnd()
{
    if (m_sheet)
        m_sheet->hide();
    // The collection lets this presenter go from here.
    if (auto dismissed = std::exchange(m_dismissed, nullptr))
        dismissed();
}

void RemoveListPresenter::removeListViewControllerDidPressClose(RemoveListViewController&)
{
    dismissSheet();
}

void RemoveListPresenter::removeListViewControllerDidPressMainButton(RemoveListViewController&)
{
    startOperation();
}

void RemoveListPresenter::removeListViewControllerWantsQuickLookFor(
    RemoveListViewController&, const QByteArray& path)
{
    if (m_quickLook)
        m_quickLook(path);
}
