#pragma once

#include "VLCommonCocoaControls/VLTextViewContainerDelegate.h"
#include "VLCommonCocoaControls/VLTextViewContainerSizeCalculator.h"
#include "foundation/gui/AttributedString.h"
#include "foundation/WeakReference.h"

#include <QColor>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <optional>

namespace VLCommonCocoaControls {

// Shows styled text in a text view that cannot be edited or focused and sizes itself to
// it: a text whose first paragraph wraps is wrapped at the container's width, any other
// keeps its one-line size. Links show the pointing hand; a click on one is offered to the
// delegate, and opens as usual when the delegate does not take it.
class VLTextViewContainer : public QWidget {
public:
    explicit VLTextViewContainer(QWidget* parent = nullptr);
    ~VLTextViewContainer() override;

    // Sets up the text view; call once, after construction.
    virtual void awakeFromNib();

    const std::optional<QColor>& bgColor() const { return m_bgColor; }
    void setBgColor(std::optional<QColor> color);
    std::shared_ptr<VLTextViewContainerDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<VLTextViewContainerDelegate>> delegate)
    {
        m_delegate = std::move(delegate);
    }
    QTextEdit* textView() const { return m_textView; }
    bool isTextSelectionEnabled() const { return m_isTextSelectionEnabled; }
    void setTextSelectionEnabled(bool enabled);
    bool usePreferredMaxLayoutWidth() const { return m_usePreferredMaxLayoutWidth; }
    std::optional<qreal> preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }

    const AttributedString& text() const { return m_text; }
    void setText(const AttributedString& text);

    // The size of the current text at the measuring width (unlimited when none).
    QSize intrinsicContentSize();
    QSize sizeHint() const override;
    // How many times the intrinsic size has been invalidated.
    int intrinsicSizeInvalidations() const { return m_invalidations; }

    // A click on a link: the delegate's answer, or false without a delegate; on false the
    // link opens with the desktop.
    void clickedOnLink(const QString& link);

protected:
    VLTextViewContainerSizeCalculator& sizeCalculator() { return m_sizeCalculator; }
    // A replacement for the plain uneditable text view; none keeps it.
    virtual QTextEdit* makeTextView();
    // The look of links: the system blue with a single underline here.
    virtual QTextCharFormat linkFormat() const;
    // A last change to the text as the text view shows it; none here.
    virtual void adjustShownText(AttributedString&) const { }
    // Whether the text view may keep a selection.
    virtual bool allowsSelection() const { return m_isTextSelectionEnabled; }

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void invalidateIntrinsicContentSize();
    void invalidateTextSize();
    void layoutText();
    // Puts the text into the text view with the link look.
    void showText();

private:
    void applyText();
    void applySelectionFlags();

    std::optional<QColor> m_bgColor;
    std::optional<WeakReference<VLTextViewContainerDelegate>> m_delegate;
    VLTextViewContainerSizeCalculator m_sizeCalculator;
    QPointer<QTextEdit> m_textView;
    bool m_isTextSelectionEnabled = true;
    bool m_usePreferredMaxLayoutWidth = false;
    std::optional<qreal> m_preferredMaxLayoutWidth;
    AttributedString m_text;
    int m_invalidations = 0;
    bool m_applying = false;
};

} // namespace VLCommonCocoaControls
