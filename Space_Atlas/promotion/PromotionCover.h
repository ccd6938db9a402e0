#pragma once

#include <QPoint>
#include <QPointF>

// What the application delegate and the main window ask of the news: made once, at launch;
// making it makes the promotion manager and so the news manager. Main thread only.
class PromotionCover {
public:
    static PromotionCover& shared();

    void showNewsWindow();
    // Shows the news on their own when fresh ones exist and the manager's rule allows it.
    void onGoodMomentToAutoShowNews();
    void showNewsAtPosition(QPoint position, QPointF anchor);
    void hideWindows();

private:
    PromotionCover();
};
