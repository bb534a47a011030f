// Keyboard mnemonics (Alt+letter) for menus and field captions whose texts are given
// without them: every language module gets working, unique mnemonics without marking them.
#pragma once

#include <QChar>
#include <QSet>
#include <QString>

#include <functional>

class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

/// Marks one letter of each entry of `menu` as its mnemonic, unique within the menu: the
/// first letter of a word not taken yet, else any letter not taken yet. Entries that
/// carry a mnemonic already keep it; only the marker is added, the caption stays.
void AddMnemonics(QMenu *menu);
/// The same for the menus of the bar, and within each of them and their sub-menus.
void AddMnemonics(QMenuBar *bar);

/// Gives each field caption of `scope` (a label ending in ":" without a buddy) the control
/// that stands to its right in its grid, form or row as its buddy, so that its mnemonic
/// focuses that control.
void SetLabelBuddies(QWidget *scope);
/// Marks one letter of each caption of `scope` that has a buddy, and of each check box and
/// radio button, as its mnemonic, unique within the scope and apart from the
/// mnemonics given already and from `reserved` (the menu bar's letters, a dialog's
/// buttons outside the scope). Texts with a mnemonic of their own keep it. Call again
/// after the texts were translated anew.
void AddLabelMnemonics(QWidget *scope, const QSet<QChar> &reserved = {});
/// SetLabelBuddies and AddLabelMnemonics for `scope`, now and after every change of the
/// interface language. `reserved` answers the letters to leave alone at that moment.
void KeepMnemonics(QWidget *scope, std::function<QSet<QChar>()> reserved = {});
/// The mnemonic letters (lower case) used by the widgets in `scope` and by a menu bar.
QSet<QChar> MnemonicsIn(const QWidget *scope);
QSet<QChar> MnemonicsIn(const QMenuBar *bar);
/// The letters of the window's commands on Alt+letter (they would clash with a mnemonic).
QSet<QChar> AltShortcutLetters(const QWidget *window);
/// The mnemonic letter of a text (lower case), or a null QChar.
QChar MnemonicOf(const QString &text);
