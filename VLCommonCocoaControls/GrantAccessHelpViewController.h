#pragma once

#include "VLCommonCocoaControls/GrantAccessHelpViewConfig.h"

#include <QWidget>

class GAHelpLayoutViewController;
class GAMagnifiedContainer;
class GASectionsTable;

// A miniature drawing of a privacy settings pane: tabs with "Privacy" highlighted, the list
// of sections with "Full Disk Access" selected, the section's description, the lock with its
// hint and the panel that lists the applications. Over it, the three numbered steps or the
// application's ticked row. A static picture: it reacts to no input.
class GrantAccessHelpViewController : public QWidget {
public:
    static constexpr QSizeF designSize { 370, 325 };
    static constexpr qreal scaleFactor = 0.79;

    explicit GrantAccessHelpViewController(QWidget* parent = nullptr);

    const GrantAccessHelpViewConfig& config() const { return m_config; }
    void setConfig(GrantAccessHelpViewConfig config) { m_config = std::move(config); }
    // Builds the insets of the config's type; runs once.
    void applyConfig();

    // 0.79 with useScale, else 1.
    qreal pictureScale() const { return m_config.useScale ? scaleFactor : 1.0; }
    // The pane's rectangle in the view: the design size fitted in, scaled about the centre.
    QRectF paneRect() const;
    QString tabTitle(int index) const;

    GAHelpLayoutViewController* helpLayoutViewController() const { return m_helpLayoutViewController; }
    GASectionsTable* sectionsTable() const { return m_sectionsTable; }
    GAMagnifiedContainer* firstHelp() const { return m_firstHelp; }
    GAMagnifiedContainer* secondHelp() const { return m_secondHelp; }
    GAMagnifiedContainer* thirdHelp() const { return m_thirdHelp; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSteps();
    void showGranted();
    void layoutPane();
    qreal designScale() const;

    GrantAccessHelpViewConfig m_config;
    GAHelpLayoutViewController* m_helpLayoutViewController;
    GASectionsTable* m_sectionsTable;
    GAMagnifiedContainer* m_firstHelp;
    GAMagnifiedContainer* m_secondHelp;
    GAMagnifiedContainer* m_thirdHelp;
};
