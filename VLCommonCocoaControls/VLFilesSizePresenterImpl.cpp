/*
 * Creates the view of one figure and reads and writes its three texts directly in the view's
 * fields, keeping no copies.
 */
#include "VLCommonCocoaControls/VLFilesSizePresenterImpl.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/FilesSizeViewControllerLocalizable.h"
#include "VLCommonCocoaControls/VLFilesSizeViewController.h"

// The view starts without a parent, so it belongs to this object until a layout gives it one.
VLFilesSizePresenterImpl::VLFilesSizePresenterImpl()
    : m_vc(new VLFilesSizeViewController)
    , m_metrix(FilesSizeViewControllerLocalizable::fileLabel())
{
}

VLFilesSizePresenterImpl::~VLFilesSizePresenterImpl()
{
    // A figure no layout took over is still ours.
    if (m_vc && !m_vc->parent())
        delete m_vc;
}

// Like the other text accessors, needs the view alive; m_vc turns null once a parent has destroyed
// it.
AttributedString VLFilesSizePresenterImpl::valueAttributedString() const
{
    return m_vc->sizeField()->attributedStringValue();
}

void VLFilesSizePresenterImpl::setValueAttributedString(const AttributedString& value)
{
    m_vc->sizeField()->setAttributedStringValue(value);
}

AttributedString VLFilesSizePresenterImpl::metrixAttributedString() const
{
    return m_vc->sizeMetrixField()->attributedStringValue();
}

void VLFilesSizePresenterImpl::setMetrixAttributedString(const AttributedString& value)
{
    m_vc->sizeMetrixField()->setAttributedStringValue(value);
}

AttributedString VLFilesSizePresenterImpl::stateAttributedString() const
{
    return m_vc->stateField()->attributedStringValue();
}

void VLFilesSizePresenterImpl::setStateAttributedString(const AttributedString& value)
{
    m_vc->stateField()->setAttributedStringValue(value);
}

void VLFilesSizePresenterImpl::updateWithSelectedCount(std::int64_t count)
{
    // Plain digits without grouping, whatever the locale: 12345 gives "12345". Any attributes of
    // the previous value are replaced too.
    setValueAttributedString(AttributedString(QString::number(count)));
}
