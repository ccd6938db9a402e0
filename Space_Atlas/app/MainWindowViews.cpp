#include "Space_Atlas/app/MainWindowViews.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainContentContainer.h"
#include "Space_Atlas/app/MainWindowContentView.h"
#include "Space_Atlas/app/PanelBackgroundView.h"
#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/diagram/CloseHintView.h"
#include "Space_Atlas/diagram/DiagramBackgroundView.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The status label over the diagram: one line of its text style.
constexpr int freeingUpLabelHeight = 24;

QVBoxLayout* fillingLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel* captionLabel()
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_caption2__78percents_).color());
    label->setPalette(palette);
    return label;
}

} // namespace

MainWindowViews::MainWindowViews(platform::UserDefaults& defaults)
    : m_defaults(defaults)
    , m_window(std::make_unique<AppMainWindow>())
{
    static_assert(
        volumeListWidth + diagramMinimumSide + resizeHandleWidth <= int(ResizePanelView::reservedWindowWidth),
        "the panel's bound leaves the diagram whole");
    static_assert(minimumWidth == int(ResizePanelView::reservedWindowWidth + ResizePanelView::defaultWidth));
    m_window->resize(defaultWidth, defaultHeight);
    m_window->setMinimumSize(minimumWidth, minimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->move(WindowCentring::centredOrigin(screen->availableGeometry(), m_window->size()));
    auto* background = new MainWindowContentView;
    m_window->setContentView(background);

    m_dropView = new FilesDraggableView;
    fillingLayout(background)->addWidget(m_dropView);
    m_contentContainer = new MainContentContainer;
    fillingLayout(m_dropView)->addWidget(m_contentContainer);
    auto* content = new QWidget;
    fillingLayout(m_contentContainer)->addWidget(content);
    m_contentContainer->setContentView(content);

    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildVolumeColumn());
    row->addWidget(buildDiagramColumn(), 1);

    m_resizeHandle = new ResizePanelView(m_defaults);
    m_resizeHandle->setFixedWidth(resizeHandleWidth);
    row->addWidget(m_resizeHandle);
    m_sidePanel = new PanelBackgroundView;
    // The overview and its lists, with the collection's footer below them (placed when the
    // collection is made).
    m_sidePanelContent = new QWidget;
    fillingLayout(m_sidePanel)->addWidget(m_sidePanelContent, 1);
    row->addWidget(m_sidePanel);
    m_sidePanelWidth = std::make_shared<PanelWidthConstraint>(m_sidePanel);
}

MainWindowViews::~MainWindowViews() = default;

QWidget* MainWindowViews::buildVolumeColumn()
{
    // The volume list, below the window's own buttons.
    auto* left = new QWidget;
    left->setFixedWidth(volumeListWidth);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(12, 64, 8, 16);
    leftColumn->setSpacing(8);
    m_volumesTable = new VolumesTableView;
    leftColumn->addWidget(m_volumesTable, 1);
    m_supportBtnsContainer = new QWidget;
    m_supportBtnsContainer->setFixedHeight(40);
    leftColumn->addWidget(m_supportBtnsContainer);
    return left;
}

QWidget* MainWindowViews::buildDiagramColumn()
{
    // The diagram, with the scan's line above it. No side margins: the diagram's smallest
    // side is all the room the side panel's bound leaves it.
    // Moving the pointer off the diagram onto the space around it closes the hint bubble.
    auto* centre = new CloseHintView;
    auto* centreColumn = new QVBoxLayout(centre);
    centreColumn->setContentsMargins(0, 20, 0, 16);
    centreColumn->setSpacing(4);
    centreColumn->addWidget(buildScanLine());
    // The diagram over its background picture.
    auto* diagramArea = new QGridLayout;
    m_diagramBackground = new DiagramBackgroundView;
    m_diagramBackground->setImage(Image::named(QStringLiteral("diagramBackground")));
    diagramArea->addWidget(m_diagramBackground, 0, 0);
    m_radialView = new RadialView;
    m_radialView->setMinimumSize(diagramMinimumSide, diagramMinimumSide);
    diagramArea->addWidget(m_radialView, 0, 0);
    // The status of a running collection command or freeing of purgeable space, over the
    // diagram's top; the pointer passes through it to the diagram.
    m_freeingUpLabel = new FlashingLabel;
    m_freeingUpLabel->setFixedHeight(freeingUpLabelHeight);
    m_freeingUpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_freeingUpLabel->hide();
    diagramArea->addWidget(m_freeingUpLabel, 0, 0, Qt::AlignTop);
    centreColumn->addLayout(diagramArea, 1);
    return centre;
}

QWidget* MainWindowViews::buildScanLine()
{
    // The scan's progress bar and remaining time on the left, its spinner and progress count
    // on the right.
    auto* scanLine = new QHBoxLayout;
    scanLine->setContentsMargins(8, 0, 8, 0);
    scanLine->setSpacing(8);
    m_dockProgress = new PMProgressIndicator;
    m_dockProgress->setFixedSize(160, 8);
    QPalette barPalette = m_dockProgress->palette();
    barPalette.setColor(QPalette::Highlight, FigmaColor(FigmaColor::other_blue60).color());
    m_dockProgress->setPalette(barPalette);
    scanLine->addWidget(m_dockProgress, 0, Qt::AlignVCenter);
    m_progressText = captionLabel();
    m_dockProgress->setProgressText(m_progressText);
    scanLine->addWidget(m_progressText);
    scanLine->addStretch(1);
    m_spinner = new VCGProgressIndicator;
    m_spinner->setFixedSize(18, 18);
    scanLine->addWidget(m_spinner);
    m_status = captionLabel();
    scanLine->addWidget(m_status);
    // The line keeps its height while its views come and go.
    auto* scanLineHolder = new QWidget;
    scanLineHolder->setFixedHeight(18);
    scanLineHolder->setLayout(scanLine);
    return scanLineHolder;
}
