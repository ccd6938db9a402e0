#pragma once

#include <QPointer>
#include <QToolButton>

class RateDialogView;

// One star of the rating dialog; tells the dialog when the pointer enters or leaves it.
class RateStarButton : public QToolButton {
public:
    explicit RateStarButton(QWidget* parent = nullptr);

    void setRateDialog(RateDialogView* dialog) { m_rateDialog = dialog; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<RateDialogView> m_rateDialog;
};
