/*
 * Supplies the support e-mail's texts from one table of the common-controls bundle, each asked for
 * by key with an English text beside it.
 */
#include "VLCommonCocoaControls/EmailLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable emailTable(TextBundle::Shared::CommonControlsPackage, "EmailLocalizable");

} // namespace

QString EmailLocalizable::subjectComplaint()
{
    return emailTable.text("Subject_Complaint", "Complaint");
}

QString EmailLocalizable::subjectConcern()
{
    return emailTable.text("Subject_Concern", "Concern Report");
}

QString EmailLocalizable::subjectSupport()
{
    return emailTable.text("Subject_Support", "Support");
}

QString EmailLocalizable::subjectPremiumSupport()
{
    return emailTable.text("Subject_PremiumSupport", "Premium Support");
}

QString EmailLocalizable::signatureForComputer(const QString& description)
{
    // The %@ marks where the description goes; a translation that drops it would leave the
    // computer out of the signature.
    return emailTable.formatted(
        "Signature", "Sent from:\n%@", { description }, LocalizedTextTable::Arguments::Plain);
}
