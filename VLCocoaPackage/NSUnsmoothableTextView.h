#pragma once

#include <QTextEdit>

// A text view drawn without font smoothing. Qt's text view makes its own painter, so the
// smoothing is turned off in its fonts: the widget's and the document's default font.
class NSUnsmoothableTextView : public QTextEdit {
public:
    explicit NSUnsmoothableTextView(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void unsmoothFonts();
};
