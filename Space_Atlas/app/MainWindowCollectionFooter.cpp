#include "Space_Atlas/app/MainWindowCollectionFooter.h"

#include "Space_Atlas/operations/CollectionDropView.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/SelectionInfoState.h"
#include "Space_Atlas/operations/VLSelectionInfoPresenterImplFactory.h"

#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

#include <QGridLayout>
#include <QHBoxLayout>

MainWindowCollectionFooter::MainWindowCollectionFooter(
    const std::shared_ptr<DoCollectionController>& collection)
    : m_sizeController(VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter())
    , m_view(new QWidget)
    , m_selectedInfoContainer(new QWidget(m_view))
    , m_dropView(new CollectionDropView(m_view))
{
    m_view->setObjectName(QStringLiteral("collectionFooter"));
    m_view->setFixedHeight(areaHeight);
    m_selectedInfoContainer->setObjectName(QStringLiteral("selectedInfoContainer"));
    auto* capsuleRow = new QHBoxLayout(m_selectedInfoContainer);
    capsuleRow->setContentsMargins(0, 0, 0, 0);
    capsuleRow->addStretch();
    capsuleRow->addWidget(m_sizeController->view(), 0, Qt::AlignVCenter);
    capsuleRow->addStretch();

    // The drop area lies where the capsule does and takes its place during a drag.
    auto* place = new QGridLayout(m_view);
    place->setContentsMargins(12, 4, 12, 16);
    place->addWidget(m_selectedInfoContainer, 0, 0);
    place->addWidget(m_dropView, 0, 0);

    if (collection) {
        m_dropView->setController(std::weak_ptr<CollectionProtocol>(collection));
        m_sizeController->showWithSelectionInfoState(collection->selectionInfo());
    }
    collectionViewStateChanged(collection ? collection->viewState() : DoCollectionViewState {});
}

CollectionDropView* MainWindowCollectionFooter::dropView() const
{
    return m_dropView;
}

MainWindowCollectionFooter::~MainWindowCollectionFooter()
{
    // The area normally goes with the window that took it over.
    if (m_view && !m_view->parent())
        delete m_view;
}

void MainWindowCollectionFooter::collectionViewStateChanged(const DoCollectionViewState& state)
{
    if (!m_view)
        return;
    m_selectedInfoContainer->setHidden(state.footerHidden);
    m_dropView->setHidden(state.dropAreaHidden);
    m_view->setHidden(state.footerHidden && state.dropAreaHidden);
}
