#pragma once

#include "VLCommonCocoaControls/VLTextViewContainer.h"

using VLTextViewContainerDelegate = VLCommonCocoaControls::VLTextViewContainerDelegate;

// The application's self-sizing text container: links in the design's link blue, no
// selection ever, and the text measured at any width on request.
class VLTextViewContainer : public VLCommonCocoaControls::VLTextViewContainer {
public:
    explicit VLTextViewContainer(QWidget* parent = nullptr);

    void awakeFromNib() override;

    // The current text laid out at `width`.
    QSize sizeForWidth(qreal width);
    // Drops the measuring width, so the text is measured again.
    void invalidateTextSize() { VLCommonCocoaControls::VLTextViewContainer::invalidateTextSize(); }
    const QTextCharFormat& linkTextAttributes() const { return m_linkTextAttributes; }
    void setLinkTextAttributes(const QTextCharFormat& attributes);

protected:
    QTextCharFormat linkFormat() const override { return m_linkTextAttributes; }
    bool allowsSelection() const override { return false; }

private:
    QTextCharFormat m_linkTextAttributes;
};
