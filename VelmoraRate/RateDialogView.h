#pragma once

#include "foundation/Bundle.h"

#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QLabel;
class RateDialogUserDefaults;
class RateStarButton;
class Scheduler;

// Five stars that ask for a rating: four or five open the store's rating page, fewer a
// prepared e-mail to support; either way this version counts as rated and the window closes.
class RateDialogView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        RateDialogUserDefaults* defaults = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<void(const QUrl&)> openUrl;
        QUrl storeRatingPage;
        QString supportAddress;
        QString appName;
        Bundle bundle = Bundle::mainBundle();
    };

    explicit RateDialogView(Environment environment, QWidget* parent = nullptr);

    // Every "#version#" of the window title and the question becomes the build.
    void awakeFromNib();

    // 1 to 5 for the stars, 0 for any other button.
    int getCountStarsFromButton(const QAbstractButton* button) const;
    void fillStarButton(RateStarButton* button, int starsCount);
    void fillStars(int starsCount);
    void onMouseEnteredButton(RateStarButton* button);
    // The stars go silver a tenth of a second later unless the pointer entered a star meanwhile.
    void onMouseExitButton(RateStarButton* button);
    void onButtonPressed(QAbstractButton* sender);
    void onRatedGood();
    void onRatedBad();
    // The support e-mail link of a poor rating.
    QUrl badRatingMailLink() const;
    static QString replaceVersionTag(const QString& text, const QString& version);

    QLabel* deservesLabel() const { return m_deservesLabel; }
    RateStarButton* star(int index) const { return m_stars[std::size_t(index)]; }
    // Whether the star shows gold.
    bool isGold(int index) const;

private:
    Environment m_environment;
    QLabel* m_deservesLabel;
    std::array<RateStarButton*, 5> m_stars {};
    std::array<bool, 5> m_gold {};
    float m_mouseEnterID = 0;
};
