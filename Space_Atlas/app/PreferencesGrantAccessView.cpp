/*
 * Hosts one replaceable content widget, made by a factory and rebuilt from scratch on each reload.
 */
#include "Space_Atlas/app/PreferencesGrantAccessView.h"

#include "Space_Atlas/access/GrantAccessFactory.h"
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include <QVBoxLayout>

PreferencesGrantAccessView::PreferencesGrantAccessView(QWidget* parent, ContentFactory factory)
    : QWidget(parent)
    , m_factory(factory ? std::move(factory) : ContentFactory([]() -> std::unique_ptr<QWidget> {
        return GrantAccessFactory::makeGrantAccessVC();
    }))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    reloadContent();
}

void PreferencesGrantAccessView::reloadContent()
{
    // The guarded pointer is null on the first call, making this a no-op, and becomes null again
    // after deletion, so a factory returning nothing leaves an empty page.
    delete m_contentVC.data();
    std::unique_ptr<QWidget> content = m_factory();
    if (!content)
        return;
    m_contentVC = content.release();
    layout()->addWidget(m_contentVC);
}
