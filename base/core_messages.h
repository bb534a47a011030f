// The feed core reports failures with fixed German texts (it has no translation of its
// own). Before such a text reaches a message box, this puts it into the language of the
// user interface.
#pragma once

#include <QString>

/// The core's message in the current language; a text that is not one of the core's
/// messages comes back unchanged.
QString TranslatedCoreMessage(const QString &message);
