#pragma once

#include "Space_Atlas/operations/DoCollectionViewListener.h"

#include <QPointer>

#include <memory>

class CollectionDropView;
class CustomButton;
class DoCollectionController;
class QFrame;
class QWidget;
class RemoveAndReviewButton;
class VLSelectionInfoPresenterImpl;

// The foot of the Selected list in the main window: the capsule with the collected items'
// total size and count and, in its place while an item drag runs, the "Drop Files Here" area
// that hands drops to the collection; below it the collection's main button (the chosen
// action's review, or starting and stopping a scan) beside the box with the action chooser.
// The buttons' row always shows; the capsule's row gives its room back to the lists above
// while neither the capsule nor the drop area shows. Main thread only.
class MainWindowCollectionFooter : public DoCollectionViewListener {
public:
    // The capsule's row and the buttons' row; the buttons' row alone, with the margins.
    static constexpr int areaHeight = 72 + 44;
    static constexpr int buttonsOnlyHeight = 56;

    explicit MainWindowCollectionFooter(const std::shared_ptr<DoCollectionController>& collection);
    ~MainWindowCollectionFooter() override;
    MainWindowCollectionFooter(const MainWindowCollectionFooter&) = delete;
    MainWindowCollectionFooter& operator=(const MainWindowCollectionFooter&) = delete;

    // The area holding both; whoever places it in a layout takes it over.
    QWidget* view() const { return m_view; }
    // Holds the capsule.
    QWidget* selectedInfoContainer() const { return m_selectedInfoContainer; }
    CollectionDropView* dropView() const;
    const std::shared_ptr<VLSelectionInfoPresenterImpl>& sizeController() const { return m_sizeController; }
    RemoveAndReviewButton* mainActionButton() const;
    // The chooser pops the action menu up; its box shows beside a scanned root only.
    QFrame* actionTypeBox() const { return m_actionTypeBox; }
    CustomButton* chooseActionTypeBtn() const;

    void collectionViewStateChanged(const DoCollectionViewState& state) override;

private:
    const std::shared_ptr<VLSelectionInfoPresenterImpl> m_sizeController;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_capsulePlace;
    QPointer<QWidget> m_selectedInfoContainer;
    QPointer<CollectionDropView> m_dropView;
    QPointer<QWidget> m_removeBtnContainer;
    QPointer<RemoveAndReviewButton> m_mainActionButton;
    QPointer<QFrame> m_actionTypeBox;
    QPointer<CustomButton> m_chooseActionTypeBtn;
};
