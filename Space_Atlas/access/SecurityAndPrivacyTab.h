#pragma once

#include <QUrl>

#include <optional>

// The two privacy settings a user may be sent to. Linux has no such settings panes: the
// addresses are kept for whoever names a pane, and opening one shows our help page.
enum class SecurityAndPrivacyTab { fullDisk = 0, automation = 1 };

// The pane's address, built anew on each call; none when it does not parse.
std::optional<QUrl> securyAndPrivacyTabUrl(SecurityAndPrivacyTab tab);
QString securyAndPrivacyTabUrlString(SecurityAndPrivacyTab tab);
