/*
 * Builds the window and stretches a clear view over it without margins.
 */
#include "VLCocoaPackage/TransparentWindowController.h"

#include "VLCocoaPackage/TransparentWindowContentView.h"

#include <QVBoxLayout>

TransparentWindowController::TransparentWindowController()
    : m_window(std::make_unique<TransparentWindowKeyMainAcceptable>(QRect(0, 0, 480, 270)))
{
    // The window is the Qt parent and deletes this view, so the raw pointer needs no delete.
    m_contentView = new TransparentWindowContentView(m_window.get());
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);
}

TransparentWindowController::~TransparentWindowController() = default;
