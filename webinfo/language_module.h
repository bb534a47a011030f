// Language modules: translations of every text of the program, lying with the program's
// other shipped files (beside it in the build tree, in <prefix>/share/castrel installed)
// and named after the program file with a language abbreviation as extension
// ("castrel.ENU", then "castrel.EN"). One module at a time is the source of the program's texts;
// switching it turns every open window to the new language at once.
//
// Language overrides, one value per program named by the program file's full path and
// holding an abbreviation such as "ENU", group "LocaleOverride" of the settings
// "Orvanta/Locales":
//   for the machine: /etc/xdg/Orvanta/Locales.conf (first folder of XDG_CONFIG_DIRS)
//   for the user:    ~/.config/Orvanta/Locales.conf (XDG_CONFIG_HOME)
// In these files the key is the path without its leading slash, with backslashes for the
// slashes, for example "usr\bin\castrel=ENU".
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

/// The three-letter abbreviation of a locale in the manner of the Windows names: the
/// language's two letters and the first letter of the country ("ENU" for en_US, "ENG"
/// for en_GB); a language's home country gives its ISO 639-2 code ("DEU", "FRA").
QString LocaleAbbreviation(const QLocale &locale);

/// The module files to try for an abbreviation, in order: the program file with the
/// abbreviation as extension (appended when the file has none), then with its first two
/// letters. Letter case of the abbreviation does not matter.
QStringList LanguageModuleCandidates(const QString &programPath, const QString &abbreviation);

/// Loads the module for a locale and makes it the source of the program's texts. Answers
/// false, and leaves the texts as they were, when no module for it lies beside the program.
bool LoadLanguageModule(const QLocale &locale, const QString &programPath = QString());
/// The same for an abbreviation such as "ENU".
bool LoadLanguageModule(const QString &abbreviation, const QString &programPath = QString());

/// Makes the translator the source of texts, dropping the module before it; answers it.
/// Every open window gets a language-change event and retranslates itself.
QTranslator *SwapResourceModule(QTranslator *module);
/// The file of the module in use, empty while the program's own German texts are used.
QString CurrentLanguageModule();
/// Back to the program's own texts (tests, and a user going back to German).
void UnloadLanguageModule();

/// The two-letter code of the interface language: "de" for the program's own texts, else
/// the language of the module in use. Qt's own dialogs follow it (Qt's translations are
/// loaded with every change of module).
QString InterfaceLanguageCode();
/// Lets the web engine show its own pages (the plain XML view, error pages) in the
/// interface language. Takes effect only before the first web view is made.
void SetEngineLanguage();

/// Sends every open top-level window a language-change event, in window order.
void ReloadOpenWindows();

/// The choice made before the first window: the user's override, else the machine's,
/// else the user's own language. Call right after the QApplication is created. An
/// override naming German, the program's own language, means no module.
void ApplyStartupLanguage(const QString &programPath = QString(),
                          const QLocale &systemLocale = QLocale::system());

/// The user's choice in the settings, from the user's override: "DEU" for German, "ENU"
/// for English, empty when the user chose none (the system's language applies).
QString InterfaceLanguageChoice(const QString &programPath = QString());
/// Makes a choice of the settings the user's override ("DEU", "ENU"; empty removes it, so
/// that the machine's choice or the system's language applies) and switches every open
/// window to the language it comes to at once.
void ChooseInterfaceLanguage(const QString &abbreviation, const QString &programPath = QString(),
                             const QLocale &systemLocale = QLocale::system());

/// Copies a machine-wide choice of English ("ENU", exact letters) into the user's settings
/// once and switches to English at once. A user override that exists is never changed.
void CheckLanguageOverride(const QString &programPath = QString());

/// The override values for a program (empty when none).
QString MachineLanguageOverride(const QString &programPath);
QString UserLanguageOverride(const QString &programPath);
