// Keyboard mnemonics (Alt+letter) for menus whose captions are given without them.
#pragma once

class QMenu;
class QMenuBar;

/// Marks one letter of each entry of `menu` as its mnemonic, unique within the menu: the
/// first letter of a word not taken yet, else any letter not taken yet. Entries that
/// carry a mnemonic already keep it; only the marker is added, the caption stays.
void AddMnemonics(QMenu *menu);
/// The same for the menus of the bar, and within each of them and their sub-menus.
void AddMnemonics(QMenuBar *bar);
