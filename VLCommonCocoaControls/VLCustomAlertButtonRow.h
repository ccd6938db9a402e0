#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/VLAlertButtonType.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>

class QObject;
class QWidget;

// The alert's three response buttons, the first rightmost: their titles, their looks (the
// main button's or the standard one) and the width each takes in the bottom row. A title
// longer than the standard width widens its button and its pictures rather than being cut;
// a button without a title keeps a sliver of width.
class VLCustomAlertButtonRow {
public:
    using Response = VLAlertButtonType::Response;

    static constexpr qreal responseButtonWidth = 112.0;
    static constexpr qreal unusedButtonWidth = 2.0;
    static constexpr std::array<Response, 3> responses { Response::first, Response::second, Response::third };

    // The buttons go into `window`, hidden; a click reports the button to `clicked`, while
    // `context` lives.
    VLCustomAlertButtonRow(QWidget* window, QObject* context, std::function<void(QObject*)> clicked);

    HoverCustomButton* button(Response response) const;
    qreal widthConstraint(Response response) const;
    const QStringList& titles() const { return m_titles; }
    Response mainButton() const { return m_mainButton; }

    // The first three of `titles` on the buttons, `mainButton` with the main look.
    void setTitles(const QStringList& titles, Response mainButton, const VLCustomAlertWindowConfig& config);

private:
    void clear();

    std::array<QPointer<HoverCustomButton>, 3> m_buttons;
    std::array<qreal, 3> m_widths { responseButtonWidth, responseButtonWidth, responseButtonWidth };
    QStringList m_titles;
    Response m_mainButton = Response::first;
};
