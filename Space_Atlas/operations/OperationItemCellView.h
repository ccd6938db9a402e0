#pragma once

#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/operations/OperationResult.h"

#include "foundation/ObservableBooleanListener.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QPointer>
#include <QWidget>

#include <memory>

class ObservableBoolean;
class OperationDisplayItem;

// One item row of the review and result sheet: a checkbox that keeps the item in the
// command, the item's icon, name, folder and size, and a status button with its result that
// explains a failure or a warning in a popover. While the sheet's processing flag is on the
// checkbox is disabled. It paints its own rounded row background. Main thread only.
class OperationItemCellView : public QWidget, public ObservableBooleanListener {
    Q_OBJECT
public:
    static constexpr int rowHeight = 68;

    explicit OperationItemCellView(QWidget* parent = nullptr);
    ~OperationItemCellView() override;

    QCheckBox* checkboxBtn() const { return m_checkboxBtn; }
    QLabel* iconImgView() const { return m_iconImgView; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* pathLabel() const { return m_pathLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QToolButton* statusButton() const { return m_statusButton; }
    Popover* popover() const { return m_popover; }
    const std::shared_ptr<OperationDisplayItem>& item() const { return m_item; }

    // Moves the cell's listener registration to the new flag.
    void setProcessing(std::shared_ptr<ObservableBoolean> isProcessing);
    void configure(std::shared_ptr<OperationDisplayItem> item);
    void setRowSelected(bool selected);

    void observableBooleanValueChanged(ObservableBoolean& observable) override;

    // The named status image of a result; empty for an item not processed yet.
    static QString statusImageName(const OperationResult& result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateCheckboxState();
    void updateStatusButton();
    void showStatusPopover();
    void checkboxChanged(bool checked);
    // Name and folder are cut at their end to the width they have.
    void elideTexts();

    QPointer<QCheckBox> m_checkboxBtn;
    QPointer<QLabel> m_iconImgView;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLabel> m_pathLabel;
    QPointer<QLabel> m_sizeLabel;
    QPointer<QToolButton> m_statusButton;
    std::shared_ptr<ObservableBoolean> m_isProcessing;
    std::shared_ptr<OperationDisplayItem> m_item;
    QPointer<Popover> m_popover;
    QString m_name;
    QString m_folder;
    bool m_rowSelected = false;
};
