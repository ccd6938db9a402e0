#pragma once

#include <QTextEdit>

namespace VLCommonCocoaControls {

// A text view that shows text only: it never takes the keyboard focus, keeps no
// selection and has no context menu.
class UneditableTextView : public QTextEdit {
public:
    explicit UneditableTextView(QWidget* parent = nullptr);

    // Makes any text view behave so, and marks it with the property below.
    static void makeUneditable(QTextEdit& view);
    static constexpr const char* uneditableProperty = "vlUneditable";
};

} // namespace VLCommonCocoaControls
