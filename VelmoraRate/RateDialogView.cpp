/*
 * Turns the pointer's place over a row of five stars into gold and silver icons, and a click into
 * a visit to the store page or a support mail. A star's number is its index in m_stars plus one,
 * and hovering, painting and pressing all look it up through getCountStarsFromButton. Links go out
 * through the environment's openUrl; without one a click still records the rating, if defaults
 * were given, and closes the window.
 */
#include "VelmoraRate/RateDialogView.h"

#include "VelmoraRate/RateDialogUserDefaults.h"
#include "VelmoraRate/RateStarButton.h"
#include "foundation/Scheduler.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

// The label text reads m_environment.appName because the parameter has been moved from by then;
// this relies on m_environment being declared ahead of m_deservesLabel.
RateDialogView::RateDialogView(Environment environment, QWidget* parent)
    : QWidget(parent)
    , m_environment(std::move(environment))
    , m_deservesLabel(
          new QLabel(tr("Does %1 #version# deserve five stars?").arg(m_environment.appName), this))
{
    auto* column = new QVBoxLayout(this);
    m_deservesLabel->setAlignment(Qt::AlignCenter);
    m_deservesLabel->setWordWrap(true);
    column->addWidget(m_deservesLabel);
    auto* row = new QHBoxLayout();
    row->addStretch();
    for (std::size_t index = 0; index < m_stars.size(); ++index) {
        auto* button = new RateStarButton(this);
        button->setRateDialog(this);
        button->setAccessibleName(tr("%n star(s)", nullptr, int(index) + 1));
        connect(button, &QAbstractButton::clicked, this, [this, button] { onButtonPressed(button); });
        m_stars[index] = button;
        row->addWidget(button);
    }
    row->addStretch();
    column->addLayout(row);
    fillStars(0);
}

void RateDialogView::awakeFromNib()
{
    if (const std::optional<QString> version = m_environment.bundle.bundleVersion()) {
        // When the view is itself the top-level window, its title is left alone.
        if (QWidget* top = window(); top != this)
            top->setWindowTitle(replaceVersionTag(top->windowTitle(), *version));
        m_deservesLabel->setText(replaceVersionTag(m_deservesLabel->text(), *version));
    }
    m_mouseEnterID = 0;
}

QString RateDialogView::replaceVersionTag(const QString& text, const QString& version)
{
    return QString(text).replace(QStringLiteral("#version#"), version);
}

int RateDialogView::getCountStarsFromButton(const QAbstractButton* button) const
{
    for (std::size_t index = 0; index < m_stars.size(); ++index)
        if (m_stars[index] == button)
            return int(index) + 1;
    return 0;
}

void RateDialogView::fillStarButton(RateStarButton* button, int starsCount)
{
    const int own = getCountStarsFromButton(button);
    if (own == 0)
        return;
    // With starsCount 3, stars 1 to 3 turn gold and 4 and 5 silver; 0 turns the whole row silver.
    const bool gold = own <= starsCount;
    m_gold[std::size_t(own - 1)] = gold;
    button->setIcon(
        QIcon(gold ? QStringLiteral(":/images/star_gold.svg") : QStringLiteral(":/images/star_silver.svg")));
}

void RateDialogView::fillStars(int starsCount)
{
    for (RateStarButton* button : m_stars)
        fillStarButton(button, starsCount);
}

bool RateDialogView::isGold(int index) const
{
    return m_gold[std::size_t(index)];
}

void RateDialogView::onMouseEnteredButton(RateStarButton* button)
{
    // A new number on each entry puts any pending exit timer out of date.
    m_mouseEnterID += 1;
    fillStars(getCountStarsFromButton(button));
}

void RateDialogView::onMouseExitButton(RateStarButton*)
{
    const float enterID = m_mouseEnterID;
    Scheduler& scheduler = m_environment.scheduler ? *m_environment.scheduler : Scheduler::mainQueue();
    // Entering star 2 makes the number 1, and leaving it captures 1; entering star 3 within 100 ms
    // makes it 2, so the timer finds a mismatch and the row does not flash silver. The QPointer
    // covers a view destroyed before the timer fires.
    scheduler.after(100, [self = QPointer<RateDialogView>(this), enterID] {
        if (self && self->m_mouseEnterID == enterID)
            self->fillStars(0);
    });
}

void RateDialogView::onButtonPressed(QAbstractButton* sender)
{
    if (!sender)
        return;
    if (getCountStarsFromButton(sender) < 4)
        onRatedBad();
    else
        onRatedGood();
    if (m_environment.defaults)
        m_environment.defaults->onUserRate();
    window()->close();
}

void RateDialogView::onRatedGood()
{
    if (m_environment.openUrl && m_environment.storeRatingPage.isValid())
        m_environment.openUrl(m_environment.storeRatingPage);
}

QUrl RateDialogView::badRatingMailLink() const
{
    const QString subject = QStringLiteral("%1 Concern").arg(m_environment.appName);
    QString body = QStringLiteral("\n\nSent from:%1 v#appversion#\n#bundleidentifier#\n#osversion#\n")
                       .arg(m_environment.appName);
    // Without a build version the tag becomes empty text and the line keeps a bare "v".
    body.replace(QStringLiteral("#appversion#"), m_environment.bundle.bundleVersion().value_or(QString()));
    body.replace(QStringLiteral("#bundleidentifier#"),
        m_environment.bundle.infoStringForBundleKey(QStringLiteral("Identifier")).value_or(QString()));
    body.replace(QStringLiteral("#osversion#"), QSysInfo::prettyProductName());
    // One arg call with three values fills the places in a single pass, so a "%2" inside the
    // subject or body is not taken for a placeholder, as it could be with chained calls.
    const QString link
        = QStringLiteral("mailto:%1?Subject=%2&body=%3").arg(m_environment.supportAddress, subject, body);
    // Everything outside the link's own marks is escaped, so blanks and line breaks survive.
    return QUrl::fromEncoded(QUrl::toPercentEncoding(link, QByteArrayLiteral(":/?&=@+,;")), QUrl::StrictMode);
}

void RateDialogView::onRatedBad()
{
    if (m_environment.openUrl)
        m_environment.openUrl(badRatingMailLink());
}
