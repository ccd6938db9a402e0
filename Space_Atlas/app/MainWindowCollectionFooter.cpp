/*
 * Builds the area under the collection, with the selection capsule, the drop area, the main button
 * and the action chooser, and keeps it in step with the collection's view state. The constructor
 * lays the widgets out, connects the two buttons to the collection's commands and applies the
 * first state. Later changes come in through collectionViewStateChanged, which sets visibility,
 * height, title and enabled flags from the state alone. Clicks travel the other way, through a
 * weak pointer, so the footer does not keep the collection alive.
 */
#include "Space_Atlas/app/MainWindowCollectionFooter.h"

#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionDropTarget.h"
#include "Space_Atlas/operations/CollectionDropView.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/SelectionInfoState.h"
#include "Space_Atlas/operations/VLSelectionInfoPresenterImplFactory.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int footerActionBoxColor = 50; // other_5__16percents_
constexpr int footerChooserSide = 28;
constexpr int footerRowSpacing = 8;

} // namespace

MainWindowCollectionFooter::MainWindowCollectionFooter(
    const std::shared_ptr<DoCollectionController>& collection)
    : m_sizeController(VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter())
    , m_view(new QWidget)
    , m_selectedInfoContainer(new QWidget(m_view))
    , m_dropView(new CollectionDropView(m_view))
    , m_removeBtnContainer(new QWidget(m_view))
    , m_mainActionButton(new RemoveAndReviewButton(m_removeBtnContainer))
    , m_actionTypeBox(new QFrame(m_removeBtnContainer))
    , m_chooseActionTypeBtn(new CustomButton(m_actionTypeBox))
{
    m_view->setObjectName(QStringLiteral("collectionFooter"));
    m_view->setFixedHeight(areaHeight);
    m_selectedInfoContainer->setObjectName(QStringLiteral("selectedInfoContainer"));
    auto* capsuleRow = new QHBoxLayout(m_selectedInfoContainer);
    capsuleRow->setContentsMargins(0, 0, 0, 0);
    capsuleRow->addStretch();
    // Adding the view to this row makes it a child of the container. The stretches on both sides
    // keep it centred.
    capsuleRow->addWidget(m_sizeController->view(), 0, Qt::AlignVCenter);
    capsuleRow->addStretch();

    // The main button, and the box with the chooser that pops the action menu up.
    m_removeBtnContainer->setObjectName(QStringLiteral("removeBtnContainer"));
    m_mainActionButton->setObjectName(QStringLiteral("mainActionButton"));
    m_mainActionButton->awakeFromNib();
    // The title over the button's face.
    m_mainActionButton->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
    m_actionTypeBox->setObjectName(QStringLiteral("actionTypeBox"));
    m_actionTypeBox->setAutoFillBackground(true);
    // When the colour table has no entry, the box keeps its inherited palette. The Window role is
    // the one that the automatic background fill paints with.
    if (const auto color = FigmaColor::colorForFigmaColor(footerActionBoxColor)) {
        QPalette palette = m_actionTypeBox->palette();
        palette.setColor(QPalette::Window, *color);
        m_actionTypeBox->setPalette(palette);
    }
    m_chooseActionTypeBtn->setObjectName(QStringLiteral("chooseActionTypeBtn"));
    m_chooseActionTypeBtn->setImage(Image::named(QStringLiteral("arrowDown")));
    m_chooseActionTypeBtn->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    m_chooseActionTypeBtn->awakeFromNib();
    m_chooseActionTypeBtn->setFixedSize(footerChooserSide, footerChooserSide);
    auto* boxRow = new QHBoxLayout(m_actionTypeBox);
    // The 28-pixel chooser plus 2 pixels on each side makes the box ask for 32 by 32.
    boxRow->setContentsMargins(2, 2, 2, 2);
    boxRow->addWidget(m_chooseActionTypeBtn);
    auto* buttonRow = new QHBoxLayout(m_removeBtnContainer);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(4);
    buttonRow->addWidget(m_mainActionButton, 0, Qt::AlignVCenter);
    buttonRow->addWidget(m_actionTypeBox, 0, Qt::AlignVCenter);

    // The drop area lies where the capsule does and takes its place during a drag; the
    // buttons stay below them, as the side panel is too narrow for both on one row.
    m_capsulePlace = new QWidget(m_view);
    auto* place = new QGridLayout(m_capsulePlace);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(m_selectedInfoContainer, 0, 0);
    // Sharing cell (0, 0) lets either widget fill the same place, so swapping them during a drag
    // does not move the buttons.
    place->addWidget(m_dropView, 0, 0);
    auto* column = new QVBoxLayout(m_view);
    column->setContentsMargins(12, 4, 12, 16);
    column->setSpacing(footerRowSpacing);
    // The stretch of 1 gives this row the height left over by the buttons, the margins (4 above,
    // 16 below) and the 8 pixels of spacing.
    column->addWidget(m_capsulePlace, 1);
    column->addWidget(m_removeBtnContainer, 0, Qt::AlignHCenter);

    // Without a collection the area is still built, but its buttons do nothing and it takes no
    // drop controller.
    if (collection) {
        m_dropView->setController(std::weak_ptr<CollectionProtocol>(collection->dropTarget()));
        m_sizeController->showWithSelectionInfoState(collection->footer().selectionInfo());
        const std::weak_ptr<DoCollectionController> weakCollection = collection;
        // The button is also the context object, so the connection ends with it. A click after the
        // collection has gone is ignored.
        QObject::connect(m_mainActionButton, &QAbstractButton::clicked, m_mainActionButton, [weakCollection] {
            if (const auto owner = weakCollection.lock())
                owner->commands().onMainActionButtonPressed();
        });
        QObject::connect(m_chooseActionTypeBtn, &QAbstractButton::clicked, m_chooseActionTypeBtn,
            [weakCollection, button = m_chooseActionTypeBtn] {
                if (const auto owner = weakCollection.lock(); owner && button)
                    owner->commands().onChooseActionTypeButtonPressed(button);
            });
    }
    // The widgets get their first state here, through the same path as later changes; without a
    // collection a default state is used.
    collectionViewStateChanged(collection ? collection->footer().viewState() : DoCollectionViewState {});
}

CollectionDropView* MainWindowCollectionFooter::dropView() const
{
    return m_dropView;
}

RemoveAndReviewButton* MainWindowCollectionFooter::mainActionButton() const
{
    return m_mainActionButton;
}

CustomButton* MainWindowCollectionFooter::chooseActionTypeBtn() const
{
    return m_chooseActionTypeBtn;
}

MainWindowCollectionFooter::~MainWindowCollectionFooter()
{
    // The area normally goes with the window that took it over.
    if (m_view && !m_view->parent())
        delete m_view;
}

void MainWindowCollectionFooter::collectionViewStateChanged(const DoCollectionViewState& state)
{
    // The area may have been deleted with its window while state changes still arrive.
    if (!m_view)
        return;
    m_selectedInfoContainer->setHidden(state.footerHidden);
    m_dropView->setHidden(state.dropAreaHidden);
    // The row goes only when both of its widgets are hidden. During a drag, with the footer hidden
    // and the drop area shown, it stays and the full height is kept; with both hidden the area
    // shrinks to the height of the buttons.
    const bool capsuleRowShown = !(state.footerHidden && state.dropAreaHidden);
    m_capsulePlace->setVisible(capsuleRowShown);
    m_view->setFixedHeight(capsuleRowShown ? areaHeight : buttonsOnlyHeight);
    // The title is set only when it differs, so a state that changes something else leaves the
    // button's title untouched.
    if (m_mainActionButton->title() != state.mainButtonTitle)
        m_mainActionButton->setTitle(state.mainButtonTitle);
    m_mainActionButton->setEnabled(state.mainButtonEnabled);
    m_actionTypeBox->setHidden(state.actionBoxHidden);
    // Hiding the box and disabling the chooser are separate, so the box can be shown while its
    // chooser does not respond.
    m_chooseActionTypeBtn->setEnabled(state.actionChooserEnabled);
}
