#pragma once

class MainContentContainer;
class QWidget;

// A controller whose view slides over the main window's content as an in-window sheet (the
// review sheet of the collection). It owns its view and closes itself through its
// container's dismissSheet.
class MainContentSheet {
public:
    virtual ~MainContentSheet() = default;
    virtual QWidget* view() = 0;
    virtual MainContentContainer* container() const = 0;
    virtual void setContainer(MainContentContainer* container) = 0;
};
