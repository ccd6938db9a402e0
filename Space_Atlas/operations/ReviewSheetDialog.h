#pragma once

#include <QDialog>

#include <functional>

// The window of the review and result sheet. Escape and the window's close button are its
// Cancel button, which does nothing while `refusesToClose` answers true (a command runs).
class ReviewSheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReviewSheetDialog(QWidget* parent = nullptr);

    void setRefusesToClose(std::function<bool()> refuses) { m_refusesToClose = std::move(refuses); }
    void reject() override;

private:
    std::function<bool()> m_refusesToClose;
};
