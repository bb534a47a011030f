// The core reports a failure as a code with its arguments and a German text. Before it
// reaches a message box, this puts it into the language of the user interface by the
// template its code names; the text the core made is never read.
#pragma once

#include <QString>

#include <exception>
#include <string>
#include <vector>

/// A template of the core in the language of the interface: translated in its own context,
/// "%1" … "%9" filled with the arguments in one pass (an argument holding "%2" stays as it
/// is; a placeholder without an argument is left out, as the core leaves it out).
QString TranslatedCoreMessage(const char *context, const char *messageTemplate,
                              const std::vector<std::string> &arguments);

/// A failure of the core in the current language: a castrel::CoreError by its code's
/// template and arguments (a transfer failure with the certificate's reason and what each
/// remote file now holds); any other exception by its text as it is.
QString TranslatedCoreError(const std::exception &error);

namespace castrel {
struct XmlReadStop;
struct XmlRepair;
} // namespace castrel

/// Why reading an XML file stopped, in the language of the interface where the program has
/// its own words for it, else in libxml2's.
QString TranslatedXmlStop(const castrel::XmlReadStop &stop);
/// A repair of the reader: what kind of fault it was, what stood there and what was made of
/// it, in the language of the interface.
QString TranslatedRepairExplanation(const castrel::XmlRepair &repair);
QString TranslatedRepairFound(const castrel::XmlRepair &repair);
QString TranslatedRepairMade(const castrel::XmlRepair &repair);
