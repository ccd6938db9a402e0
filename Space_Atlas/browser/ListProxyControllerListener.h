#pragma once

class ListProxyController;

// Told when the shown list or its selection changes.
class ListProxyControllerListener {
public:
    virtual ~ListProxyControllerListener() = default;
    virtual void listProxyControllerDidChange(ListProxyController& proxy) = 0;

protected:
    ListProxyControllerListener() = default;
};
