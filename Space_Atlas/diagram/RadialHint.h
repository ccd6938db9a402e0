#pragma once

#include <QPointF>

#include <functional>
#include <memory>

class DiagramHintPanel;
class RadialDiagramState;
class SectorItem;

// The hint bubble and the focus sound of the diagram: the bubble beside the pointer, or at
// the right edge of a sector a list points at, and the settings that allow them.
class RadialHint {
public:
    explicit RadialHint(RadialDiagramState& state);
    RadialHint(const RadialHint&) = delete;
    RadialHint& operator=(const RadialHint&) = delete;

    void setPanel(std::weak_ptr<DiagramHintPanel> panel) { m_panel = std::move(panel); }
    // None when not wired or gone.
    std::shared_ptr<DiagramHintPanel> panel() const { return m_panel.lock(); }
    // Whether a sector a list points at shows the hint; the "ShowHint" setting by default.
    void setShowHintSetting(std::function<bool()> showHint) { m_showHint = std::move(showHint); }
    // Whether pointing at a new sector plays a sound; the "PlaySound" setting by default.
    void setPlaySoundSetting(std::function<bool()> playSound) { m_playSound = std::move(playSound); }
    bool showsHintForSelection() const { return m_showHint && m_showHint(); }
    bool playsSoundBySelection() const { return m_playSound && m_playSound(); }

    // The bubble for the sector at the pointer, while the pointer is over the diagram.
    void showAtPointer(const SectorItem& sector);
    // The bubble for the sector at its right edge; false, and nothing shown, when the item
    // has no place in the diagram.
    bool showAtSectorEdge(const SectorItem& sector);
    void hide();

private:
    RadialDiagramState& m_state;
    std::weak_ptr<DiagramHintPanel> m_panel;
    std::function<bool()> m_showHint;
    std::function<bool()> m_playSound;
};
