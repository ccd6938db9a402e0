#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The strip of two icon buttons in the main window's support area: contact us and the
// help desk (the catalogue of the maker's other tools). The buttons only run the blocks
// their owner gives.
class ExtraToolsPanelViewController : public QWidget {
public:
    explicit ExtraToolsPanelViewController(QWidget* parent = nullptr);

    void setBlocks(std::function<void()> contactUsBlock, std::function<void()> showHelpDeskBlock);

    HoverCustomButton* contactUsButton() const { return m_contactUsButton; }
    HoverCustomButton* showHelpDeskButton() const { return m_showHelpDeskButton; }

    void showContactUsAction();
    void showHelpDeskAction();

private:
    void viewDidLoad();

    std::function<void()> m_contactUsBlock;
    std::function<void()> m_showHelpDeskBlock;
    QPointer<HoverCustomButton> m_showHelpDeskButton;
    QPointer<HoverCustomButton> m_contactUsButton;
};
