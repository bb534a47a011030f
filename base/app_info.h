// Fixed facts about the program: its title, version and web addresses.
#pragma once

#include <QString>

namespace AppInfo {

/// "Orvanta Castrel": the application and main window title.
QString title();
/// The version text shown in the About dialog and sent to the info service.
QString version();
/// The generator text stamped into every saved feed.
QString generator();
/// The product home page.
QString homepage();
/// The RSS Advisory Board's RSS specification page.
QString rssReference();

} // namespace AppInfo

/// Registers the icons and pictures of the base library (a static library needs it once).
void InitBaseResources();
