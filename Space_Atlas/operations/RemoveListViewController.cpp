/*
 * Builds and drives the sheet's content from the state of one list model. The model reports
 * through ModelListener, which calls refreshState for a new state and reloadOutline for new rows.
 * refreshState compares the new state with the one kept in m_state to notice the end of a run,
 * starts the report and the result animation if they are due, then stores the state and lets
 * updateControls derive texts, visibility and enabled flags from it. That order matters, because
 * updateControls checks whether the animation is there. Button presses leave through the delegate,
 * while file manager commands go straight to FinderReveal.
 */
#include "Space_Atlas/operations/RemoveListViewController.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/operations/RemoveAnimationContainer.h"
#include "Space_Atlas/operations/RemoveListViewControllerDelegate.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "VLCommonCocoaControls/ProgramButton.h"
#include "VLCommonCocoaControls/ProgramPalette.h"
#include "VLCommonCocoaControls/VCGDrawer.h"
#include "foundation/gui/FinderReveal.h"
#include "foundation/SimpleObservableBoolean.h"
#include "platform/LocalPath.h"
#include "platform/MainQueue.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int sheetCalloutTextColor = 98; // text_callout__56percents_
constexpr int optionsBoxColor = 50; // other_5__16percents_
constexpr int progressSteps = 1000;
constexpr int progressMinimumWidth = 40;
constexpr int bottomBarColor = 19; // dark_3__24percents_
constexpr int gradientBorderFirstColor = 29; // vcg_stroke_gradientcomponent0
constexpr int gradientBorderSecondColor = 30; // vcg_stroke_gradientcomponent1
constexpr int bottomBarHeight = 64;

using SheetTexts = RemoveListViewControllerLocalizable;
using Kind = OperationsManagerState::Kind;

// Picks the line by the state's kind first and the action second. A finished run counts as
// successful with a failedCount of 0; with 2 failures the inner switch is skipped and the one
// below it gives the text about errors. A value outside the enums ends in an empty string.
QString topDescription(const OperationsManagerState& state, CollectionAction action)
{
    switch (state.kind) {
    case OperationsManagerState::Kind::review:
        switch (action) {
        case CollectionAction::remove:
            return SheetTexts::reviewAndConfirmRemovalSelectedItems();
        case CollectionAction::move:
            return SheetTexts::reviewAndConfirmMoveSelectedItems();
        case CollectionAction::copy:
            return SheetTexts::reviewAndConfirmCopySelectedItems();
        }
        break;
    case OperationsManagerState::Kind::inProgress:
        switch (action) {
        case CollectionAction::remove:
            return SheetTexts::removingSelectedItemsLabel();
        case CollectionAction::move:
            return SheetTexts::movingSelectedItemsLabel();
        case CollectionAction::copy:
            return SheetTexts::copyingSelectedItemsLabel();
        }
        break;
    case OperationsManagerState::Kind::completed:
        if (state.failedCount < 1) {
            switch (action) {
            case CollectionAction::remove:
                return SheetTexts::removalSuccessfullyCompletedLabel();
            case CollectionAction::move:
                return SheetTexts::moveSuccessfullyCompletedLabel();
            case CollectionAction::copy:
                return SheetTexts::copySuccessfullyCompletedLabel();
            }
        }
        switch (action) {
        case CollectionAction::remove:
            return SheetTexts::removalCompletedWithErrorsLabel();
        case CollectionAction::move:
            return SheetTexts::moveCompletedWithErrorsLabel();
        case CollectionAction::copy:
            return SheetTexts::copyCompletedWithErrorsLabel();
        }
        break;
    }
    return {};
}

// After a run the failures decide between Close and Retry, whatever the action. Before and during
// a run the action names the button.
QString mainButtonTitle(const OperationsManagerState& state, CollectionAction action)
{
    if (state.kind == OperationsManagerState::Kind::completed)
        return state.failedCount < 1 ? SheetTexts::closeButtonTitle() : SheetTexts::retryButtonTitle();
    switch (action) {
    case CollectionAction::remove:
        return SheetTexts::removeButtonTitle();
    case CollectionAction::move:
        return SheetTexts::moveToFolderButtonTitle();
    case CollectionAction::copy:
        return SheetTexts::copyToFolderButtonTitle();
    }
    return {};
}

} // namespace

// Passes the model's notices on to the view. The view is held by a QPointer, which turns null when
// the view is destroyed, so a notice that comes later does nothing.
class RemoveListViewController::ModelListener : public OperationsListViewRepresentationListener {
public:
    explicit ModelListener(RemoveListViewController* controller)
        : m_controller(controller)
    {
    }
    void representationStateChanged() override
    {
        if (m_controller)
            m_controller->refreshState();
    }
    void representationItemsChanged() override
    {
        if (m_controller)
            m_controller->reloadOutline();
    }

private:
    QPointer<RemoveListViewController> m_controller;
};

// Members are initialised in the order the header declares them: the processing flag has to exist
// before the outline that receives it, and the options box and the success container before the
// children created in them.
RemoveListViewController::RemoveListViewController(QWidget* parent)
    : QWidget(parent)
    , m_topDescriptionField(new QLabel(this))
    , m_isProcessing(std::make_shared<SimpleObservableBoolean>(false))
    , m_outline(new RemoveListOutline(this, m_isProcessing))
    , m_optionsBox(new QFrame(this))
    , m_optionsButton(new QPushButton(m_optionsBox))
    , m_removeButton(new QPushButton(this))
    , m_closeButton(new QPushButton(this))
    , m_progressBar(new QProgressBar(this))
    , m_sizeContainerView(new QWidget(this))
    , m_successInfoTextContainer(new QWidget(this))
    , m_successInfoTextField(new QLabel(m_successInfoTextContainer))
    , m_modelListener(std::make_shared<ModelListener>(this))
{
    setObjectName(QStringLiteral("RemoveListViewController"));
    m_topDescriptionField->setObjectName(QStringLiteral("topDescriptionField"));
    m_topDescriptionField->setTextFormat(Qt::PlainText);
    if (const auto color = FigmaColor::colorForFigmaColor(sheetCalloutTextColor)) {
        QPalette palette = m_topDescriptionField->palette();
        palette.setColor(QPalette::WindowText, *color);
        m_topDescriptionField->setPalette(palette);
    }

    // The processing flag enables and disables every checkbox.
    m_isProcessing->addWithListener(WeakReference<ObservableBooleanListener>(this));
    m_outline->setContextActionHandler([this](RemoveListOutline::ContextMenuType type) {
        performContextAction(type, RemoveListOutline::SelectionType::clicked);
    });

    m_optionsBox->setObjectName(QStringLiteral("optionsBox"));
    m_optionsBox->setAutoFillBackground(true);
    if (const auto color = FigmaColor::colorForFigmaColor(optionsBoxColor)) {
        QPalette palette = m_optionsBox->palette();
        palette.setColor(QPalette::Window, *color);
        m_optionsBox->setPalette(palette);
    }
    m_optionsButton->setObjectName(QStringLiteral("optionsButton"));
    m_optionsButton->setText(QStringLiteral("…"));
    auto* optionsLayout = new QHBoxLayout(m_optionsBox);
    optionsLayout->setContentsMargins(4, 4, 4, 4);
    optionsLayout->addWidget(m_optionsButton);
    // The controller is looked up at the click, so it may be set after construction; with none
    // set, the click does nothing.
    connect(m_optionsButton, &QPushButton::clicked, this, [this] {
        if (m_actionTypeMenuController)
            m_actionTypeMenuController->showContextMenuForView(m_optionsButton);
    });

    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, progressSteps);
    m_progressBar->setTextVisible(false);
    // The bar takes the room the bottom bar has left: shown during a run, it never widens the
    // sheet.
    m_progressBar->setMinimumWidth(progressMinimumWidth);
    m_progressBar->hide();
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setDefault(true);
    connect(m_removeButton, &QPushButton::clicked, this, [this] { onMainButtonPressed(); });
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setText(SheetTexts::cancelButtonTitle());
    // The program's button kinds on the sheet's dark background.
    ProgramButton::applyKind(m_removeButton, ProgramButton::Kind::main);
    ProgramButton::applyKind(m_closeButton, ProgramButton::Kind::standard);
    ProgramButton::applyKind(m_optionsButton, ProgramButton::Kind::standard);
    m_progressBar->setPalette(ProgramPalette::palette());
    connect(m_closeButton, &QPushButton::clicked, this, [this] { onCloseButtonPressed(); });

    m_sizeContainerView->setObjectName(QStringLiteral("sizeContainerView"));
    new QHBoxLayout(m_sizeContainerView);
    m_sizeContainerView->layout()->setContentsMargins(0, 0, 0, 0);
    m_successInfoTextContainer->setObjectName(QStringLiteral("successInfoTextContainer"));
    m_successInfoTextField->setObjectName(QStringLiteral("successInfoTextField"));
    m_successInfoTextField->setTextFormat(Qt::RichText);
    // The result line stands on the dark bar: the sheet's light text.
    m_successInfoTextField->setPalette(ProgramPalette::palette());
    auto* successLayout = new QHBoxLayout(m_successInfoTextContainer);
    successLayout->setContentsMargins(0, 0, 0, 0);
    successLayout->addWidget(m_successInfoTextField);
    m_successInfoTextContainer->hide();

    m_bottomBarView = new QWidget(this);
    m_bottomBarView->setObjectName(QStringLiteral("bottomBarView"));
    m_bottomBarView->setFixedHeight(bottomBarHeight);
    auto* bottomBar = new QHBoxLayout(m_bottomBarView);
    bottomBar->setSpacing(12);
    bottomBar->addWidget(m_optionsBox);
    bottomBar->addWidget(m_sizeContainerView);
    bottomBar->addWidget(m_successInfoTextContainer);
    // With a stretch of 1 against the spacer's 0, the progress bar takes the free width while it
    // is shown. While it is hidden the spacer takes that width and keeps the two buttons at the
    // right end.
    bottomBar->addWidget(m_progressBar, 1);
    bottomBar->addStretch();
    bottomBar->addWidget(m_closeButton);
    bottomBar->addWidget(m_removeButton);
    // The result scene hides the outline and the description under its pictures of them;
    // they keep their places, so the bottom bar stays at the foot of the sheet.
    for (QWidget* pictured :
        { static_cast<QWidget*>(m_topDescriptionField), static_cast<QWidget*>(m_outline->view()) }) {
        QSizePolicy policy = pictured->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        pictured->setSizePolicy(policy);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(24, 0, 24, 0);
    top->addWidget(m_topDescriptionField);
    layout->addLayout(top);
    layout->addWidget(m_outline->view(), 1);
    bottomBar->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(m_bottomBarView);
}

RemoveListViewController::~RemoveListViewController()
{
    // The flag is shared with the outline and handed out by isProcessing(), so it can outlive this
    // view and must not keep a listener that is gone.
    m_isProcessing->removeWithListener(this);
}

void RemoveListViewController::paintEvent(QPaintEvent*)
{
    // The order is the stacking: background, then the strip behind the bottom bar, then the
    // gradient border over both. A missing colour falls back to white at alpha 0x3d (61 of 255,
    // about 24 percent) for the strip and to transparent for the border.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    VCGDrawer::drawImageWithBorder(&painter, QStringLiteral("reviewAndRemoveBackground"), bounds);
    if (m_bottomBarView)
        painter.fillRect(m_bottomBarView->geometry(),
            FigmaColor::colorForFigmaColor(bottomBarColor).value_or(QColor(0xff, 0xff, 0xff, 0x3d)));
    VCGDrawer::drawGradientBorder(&painter,
        FigmaColor::colorForFigmaColor(gradientBorderFirstColor).value_or(Qt::transparent),
        FigmaColor::colorForFigmaColor(gradientBorderSecondColor).value_or(Qt::transparent), bounds);
}

// The controller is not owned and has to stay alive while it is set here. Passing null disconnects
// the options button from its menu but leaves its last title in place.
void RemoveListViewController::setActionTypeMenuController(ActionTypeContextMenuController* controller)
{
    m_actionTypeMenuController = controller;
    if (controller)
        controller->updateActionButtonTitle(m_optionsButton);
}

// Lays the animation over the sheet and hands it the outline, the top line and the two result
// texts. It runs before updateControls, which then finds m_animationContainer set and holds the
// success line back.
void RemoveListViewController::showSuccessAnimation(
    std::int64_t successCount, std::int64_t removedSize, CollectionAction action)
{
    // Once per sheet.
    if (m_animationPlayed)
        return;
    m_animationPlayed = true;
    m_animationContainer = new RemoveAnimationContainer(nullptr, this);
    placeResultScene();
    m_animationContainer->raise();
    m_animationContainer->show();
    // The text is read when the callback runs, because refreshState fills the success line only
    // after this method has returned. An empty line, as when there is no destination folder, keeps
    // the container hidden. The weak pointer covers a view destroyed in the meantime.
    m_animationContainer->setHideAnimationCompletion([weakSelf = QPointer<RemoveListViewController>(this)] {
        if (weakSelf && !weakSelf->m_successInfoTextField->text().isEmpty())
            weakSelf->m_successInfoTextContainer->show();
    });
    QString sizeText = Geometrics::convertToStringFromFileSize(std::max<std::int64_t>(removedSize, 0));
    const QStringList parts = sizeText.split(u' ');
    // Makes the number bold: a text such as "12 MB" splits in two, and 12 goes between the bold
    // tags. A text with no space, or with more than one, is left as it is.
    if (parts.size() == 2)
        sizeText = QStringLiteral("<b>") + parts[0] + QStringLiteral("</b> ") + parts[1];
    const QString countText = action == CollectionAction::remove
        ? SheetTexts::successfulyRemovedItems(successCount)
        : action == CollectionAction::move ? SheetTexts::successfulyMovedItems(successCount)
                                           : SheetTexts::successfulyCopiedItems(successCount);
    if (!m_animationContainer->animateResults(
            m_outline->view(), m_topDescriptionField, {}, {}, sizeText, countText)) {
        // Nothing to picture (no window yet): the results show as they are.
        m_animationContainer->deleteLater();
        // deleteLater takes effect only when control is back in the event loop, so the pointer is
        // cleared by hand. Otherwise updateControls, which follows in refreshState, would still
        // see an animation and keep the success line hidden.
        m_animationContainer = nullptr;
    }
}

void RemoveListViewController::placeResultScene()
{
    // The scene covers the whole sheet, but of the bottom bar it takes only the middle,
    // where its "Show details" button rises: the bar's Close button keeps taking clicks.
    m_animationContainer->setGeometry(rect());
    if (!m_bottomBarView)
        return;
    const int barTop = m_bottomBarView->geometry().top();
    const int buttonWidth = m_animationContainer->showDetailsButton()->sizeHint().width();
    // The mask is a rectangle over everything above the bar plus a strip as wide as the button.
    // For a sheet of 800 by 600 with the bar's top at 536 and a button 140 wide, the strip starts
    // at x 330 and is 64 high. Clicks outside the mask reach the widgets below.
    QRegion scene(0, 0, width(), barTop);
    scene += QRect((width() - buttonWidth) / 2, barTop, buttonWidth, height() - barTop);
    m_animationContainer->setMask(scene);
}

void RemoveListViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scene's size and mask are fixed pixels, so they are computed again for the new size.
    if (m_animationContainer)
        placeResultScene();
}

// Before the first state arrives the value just waits in the flag. It affects the main button in
// review and after failures, not the Close button of a run without failures.
void RemoveListViewController::setRemoveActionEnable(bool enable)
{
    m_isRemoveActionEnable = enable;
    updateControls();
}

// Takes the state before the rows, so the texts and buttons are current when the outline reloads.
// With a null model the state and controls stay as they were, while the outline is given the null
// model.
void RemoveListViewController::setModelViewRepresentation(
    std::shared_ptr<OperationsListViewRepresentation> model)
{
    m_model = std::move(model);
    if (m_model)
        m_model->setListener(m_modelListener);
    refreshState();
    reloadOutline();
}

void RemoveListViewController::refreshState()
{
    if (!m_model)
        return;
    const OperationsManagerState state = m_model->state();
    // True for the step from another kind to completed. The first state a view receives never
    // counts, so attaching a model that has already finished plays nothing and reports nothing.
    // After a retry that goes completed, inProgress, completed, the end counts again.
    const bool runEnded = m_state && m_state->kind != Kind::completed && state.kind == Kind::completed;
    // The sheet's own report, besides the manager's: only while it is shown in a window.
    QWidget* const shownIn = window() != this ? window() : nullptr;
    // window() returns the widget itself when it has no parent window, which is why that case
    // counts as not shown. A report of failures runs right here, before the texts and buttons
    // below have changed.
    if (runEnded && shownIn && m_runReport) {
        if (state.failedCount > 0) {
            m_runReport(false, shownIn);
        } else {
            // The posted call carries its own copy of the report and a guarded pointer to the
            // window, so it doesn't depend on this view; if the window is destroyed first, the
            // report is dropped.
            platform::MainQueue::async([report = m_runReport, target = QPointer<QWidget>(shownIn)] {
                if (target)
                    report(true, target);
            });
        }
    }
    // A run that acted on nothing has nothing to celebrate.
    if (runEnded && state.failedCount == 0 && state.successCount > 0)
        showSuccessAnimation(state.successCount, state.removedSize, m_model->action());
    m_topDescriptionField->setText(topDescription(state, m_model->action()));
    if (m_actionTypeMenuController)
        m_actionTypeMenuController->updateActionButtonTitle(m_optionsButton);
    // Stored only now, since runEnded needed the former state; updateControls reads the new one
    // from m_state.
    m_state = state;
    updateControls();
}

// Builds the line from the last part of the destination's path, such as "Archive" for
// /data/Archive, and the number of successes. Without a folder name there is no line, for a
// removal too, although its text is given just the count.
QString RemoveListViewController::successLine() const
{
    if (!m_model || !m_state)
        return {};
    const auto& folder = m_model->destinationFolder();
    const QString folderName
        = folder ? LocalPath::displayText(LocalPath::fileName(LocalPath::fromUrl(*folder))) : QString();
    if (folderName.isEmpty())
        return {};
    switch (m_model->action()) {
    case CollectionAction::remove:
        return SheetTexts::removedItemsCountInfoWithCount(m_state->successCount);
    case CollectionAction::move:
        return SheetTexts::movedItemsCountInfoWithCount(m_state->successCount, folderName);
    case CollectionAction::copy:
        return SheetTexts::copiedItemsCountInfoWithCount(m_state->successCount, folderName);
    }
    return {};
}

// Derives the controls from m_state, the model's action and m_isRemoveActionEnable, so it can be
// called again at will. It does nothing until a model and a state are there.
void RemoveListViewController::updateControls()
{
    if (!m_state || !m_model)
        return;
    const OperationsManagerState& state = *m_state;
    m_removeButton->setText(mainButtonTitle(state, m_model->action()));
    m_mainButtonCloses = false;
    switch (state.kind) {
    case OperationsManagerState::Kind::review:
        m_isProcessing->setValue(false);
        m_progressBar->hide();
        m_removeButton->setEnabled(m_isRemoveActionEnable);
        m_closeButton->setEnabled(true);
        m_closeButton->show();
        // A finished run hides the options box, and review is the state that shows it again; a
        // retry runs without it.
        m_optionsBox->show();
        m_optionsButton->setEnabled(true);
        break;
    case OperationsManagerState::Kind::inProgress:
        m_isProcessing->setValue(true);
        m_progressBar->show();
        // Progress outside 0 to 1 is clamped first: 0.25 gives 250, 1.2 gives 1000. The cast drops
        // the fraction, so 0.9999 gives 999.
        m_progressBar->setValue(static_cast<int>(std::clamp(state.progress, 0.0, 1.0) * progressSteps));
        m_removeButton->setEnabled(false);
        m_closeButton->setEnabled(false);
        m_optionsButton->setEnabled(false);
        break;
    case OperationsManagerState::Kind::completed:
        m_progressBar->hide();
        m_optionsBox->hide();
        if (state.failedCount > 0) {
            m_removeButton->setEnabled(m_isRemoveActionEnable);
            m_closeButton->setEnabled(true);
            m_closeButton->show();
            // An empty text also stops the animation's completion, which tests it, from showing
            // the container.
            m_successInfoTextField->clear();
            m_successInfoTextContainer->hide();
        } else {
            // Enabled whatever m_isRemoveActionEnable says: here the button is Close, and the
            // Cancel button is hidden.
            m_removeButton->setEnabled(true);
            m_mainButtonCloses = true;
            m_closeButton->hide();
            const QString line = successLine();
            m_successInfoTextField->setText(line);
            // While the result animation shows, the line waits for its "Show details".
            m_successInfoTextContainer->setVisible(!line.isEmpty() && !m_animationContainer);
        }
        m_isProcessing->setValue(false);
        break;
    }
}

void RemoveListViewController::onMainButtonPressed()
{
    if (!m_delegate)
        return;
    // The flag is set by the same test that gives the button the title Close, so title and effect
    // agree. Retry takes the same call as a first start.
    if (m_mainButtonCloses)
        m_delegate->removeListViewControllerDidPressClose(*this);
    else
        m_delegate->removeListViewControllerDidPressMainButton(*this);
}

void RemoveListViewController::onCloseButtonPressed()
{
    if (m_delegate)
        m_delegate->removeListViewControllerDidPressClose(*this);
}

void RemoveListViewController::onShowInFinderPressed()
{
    if (!m_model || !m_model->destinationFolder() || !window())
        return;
    const QUrl folder = *m_model->destinationFolder();
    // A removal opens the destination folder itself; a move or copy passes it to the reveal call
    // instead.
    if (m_model->action() == CollectionAction::remove)
        FinderReveal::openFolderInFileManager(folder);
    else
        FinderReveal::revealInFinderColumnWindow(folder);
}

void RemoveListViewController::reloadOutline()
{
    m_outline->reload(m_model);
}

void RemoveListViewController::observableBooleanValueChanged(ObservableBoolean&)
{
    // An item view paints its rows in its viewport, so the viewport is the widget to update.
    // update() queues the repaint, so several changes in a row can be merged into one.
    m_outline->view()->viewport()->update();
}

void RemoveListViewController::performContextAction(
    RemoveListOutline::ContextMenuType type, RemoveListOutline::SelectionType selection)
{
    // The caller chooses between the selected and the right-clicked row. With no item there,
    // nothing happens.
    const std::optional<QUrl> url = m_outline->itemUrl(selection);
    if (!url)
        return;
    switch (type) {
    case RemoveListOutline::ContextMenuType::showInFinder:
        if (window())
            FinderReveal::revealInFinderColumnWindow(*url);
        break;
    case RemoveListOutline::ContextMenuType::getInfo:
        FinderReveal::showItemProperties(*url);
        break;
    case RemoveListOutline::ContextMenuType::quickLook:
        if (m_delegate)
            m_delegate->removeListViewControllerWantsQuickLookFor(*this, LocalPath::fromUrl(*url));
        break;
    case RemoveListOutline::ContextMenuType::none:
        break;
    }
}
