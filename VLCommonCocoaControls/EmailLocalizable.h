#pragma once

#include <QString>

// Subjects and the signature of the support e-mail.
class EmailLocalizable {
public:
    static QString subjectComplaint();
    static QString subjectConcern();
    static QString subjectSupport();
    static QString subjectPremiumSupport();
    // "Sent from:" and the description of the computer on the next line.
    static QString signatureForComputer(const QString& description);
};
