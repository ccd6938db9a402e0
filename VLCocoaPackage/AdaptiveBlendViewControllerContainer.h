#pragma once

#include "VLCocoaPackage/AdaptiveBlendViewController.h"

#include <QColor>
#include <QWidget>

// A background that shows the system material where there is one and a plain colour
// elsewhere. Its content is installed by awakeFromNib(); a container never sent it owns
// its controller but shows nothing.
class AdaptiveBlendViewControllerContainer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor oldOSBackgroundColor READ oldOSBackgroundColor WRITE setOldOSBackgroundColor)
public:
    explicit AdaptiveBlendViewControllerContainer(QWidget* parent = nullptr);

    // Places the controller's view inside, pinned to the container's size and corner.
    virtual void awakeFromNib();

    AdaptiveBlendViewController* contentController() const { return m_contentController; }

    virtual QColor oldOSBackgroundColor() const;
    virtual void setOldOSBackgroundColor(const QColor& color);

private:
    AdaptiveBlendViewController* m_contentController;
};
