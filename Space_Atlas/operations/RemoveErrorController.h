#pragma once

#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QWidget>


// The content of the popover that explains one item's result: the text, centred, in a
// label whose width follows the text's length, and a close button.
class RemoveErrorController : public QWidget {
    Q_OBJECT
public:
    // Texts of this many characters or more get the wide label.
    static constexpr int wideTextLength = 120;
    static constexpr int narrowWidth = 250;
    static constexpr int wideWidth = 440;

    explicit RemoveErrorController(QWidget* parent = nullptr);

    QLabel* descriptionTextField() const { return m_descriptionTextField; }
    QPushButton* closeButton() const { return m_closeButton; }

    // Trailing line feeds are dropped before the text is shown and measured.
    void setDescriptionText(const QString& text);
    // Closes the popover that shows this content.
    void close();

    static QString trimmedText(QString text);
    static int descriptionWidthForText(const QString& trimmedText);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QLabel> m_descriptionTextField;
    QPointer<QPushButton> m_closeButton;
};
