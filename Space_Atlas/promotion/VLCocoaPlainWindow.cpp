/*
 * Builds a top-level window with a title above, a close button below and one replaceable content
 * widget between them. The button and the window frame both close it through closeEvent, which
 * runs the owner's handler before Qt's own handling.
 */
#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"

#include "VLCommonCocoaControls/ProgramButton.h"
#include "VLCommonCocoaControls/ProgramPalette.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VLCocoaPlainWindow::VLCocoaPlainWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_titleLabel(new QLabel(title, this))
    , m_closeButton(new QPushButton(tr("Close"), this))
{
    setWindowTitle(title);
    ProgramPalette::applyTo(this);
    ProgramButton::applyKind(m_closeButton, ProgramButton::Kind::standard);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    // The title takes the spare height until setContent hands the stretch to the content.
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    resize(480, 320);
}

void VLCocoaPlainWindow::setContent(QWidget* content)
{
    // The cast relies on the constructor having installed a QVBoxLayout; change both together.
    auto* box = static_cast<QVBoxLayout*>(layout());
    if (m_content) {
        box->removeWidget(m_content);
        // Deferred deletion lets the old content be replaced from within one of its own signals.
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        box->setStretchFactor(m_titleLabel, 0);
        // Index 1 lies between the title and the button. The layout makes this window the parent,
        // so the content is deleted with it.
        box->insertWidget(1, content, 1);
    }
}

void VLCocoaPlainWindow::closeEvent(QCloseEvent* event)
{
    if (m_willClose)
        m_willClose();
    QWidget::closeEvent(event);
}
