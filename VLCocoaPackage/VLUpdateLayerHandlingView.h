#pragma once

#include <QWidget>

#include <functional>

// A plain view whose drawing is handed to a closure: each repaint calls `onUpdateLayer`
// (which may paint on the view) and nothing else; without a closure nothing is drawn.
class VLUpdateLayerHandlingView : public QWidget {
public:
    explicit VLUpdateLayerHandlingView(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    bool wantsUpdateLayer() const { return true; }
    std::function<void()> onUpdateLayer() const { return m_onUpdateLayer; }
    void setOnUpdateLayer(std::function<void()> handler) { m_onUpdateLayer = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_onUpdateLayer;
};
