#pragma once

class ActionTypeContextMenuController;

// Told every time the collection action is set, even to the value it had. Held weakly.
class ActionTypeContextMenuControllerListener {
public:
    virtual ~ActionTypeContextMenuControllerListener() = default;

    virtual void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) = 0;

protected:
    ActionTypeContextMenuControllerListener() = default;
};
