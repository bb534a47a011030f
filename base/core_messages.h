// The feed core reports failures with a code and its arguments (EFeedError) beside its
// German text, which has no translation of its own. Before a failure reaches a message
// box, this puts it into the language of the user interface.
#pragma once

#include <QString>

#include <exception>

/// A failure of the core in the current language: an EFeedError by its code and
/// arguments, a list index error by its index; any other exception by its text.
QString TranslatedCoreError(const std::exception &error);

/// The same for a failure that arrives as text only: a text the core made from one of its
/// messages is recognised by that message's German form and translated with the
/// arguments it holds; any other text comes back unchanged.
QString TranslatedCoreMessage(const QString &message);
