/*
 * Reads and writes one yes-or-no preference directly in the user defaults, which are held by
 * reference and must outlive this object.
 */
#include "Space_Atlas/promotion/NeedToAttachProfileUserDefaults.h"

#include "platform/UserDefaults.h"

NeedToAttachProfileUserDefaults::NeedToAttachProfileUserDefaults(platform::UserDefaults& defaults)
    : m_defaults(defaults)
{
}

bool NeedToAttachProfileUserDefaults::isNeedToAttachProfileReport() const
{
    return m_defaults.boolForKey(key, true);
}

void NeedToAttachProfileUserDefaults::setIsNeedToAttachProfileReport(bool attach)
{
    m_defaults.setBool(key, attach);
}
