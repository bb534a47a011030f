#include "mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The position of the mnemonic marker, or -1 when the text has none ("&&" is an ampersand).
qsizetype markerIn(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return i;
        ++i;
    }
    return -1;
}

void addTo(const QList<QAction *> &actions)
{
    QSet<QChar> taken;
    QList<QAction *> open;
    for (QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const qsizetype marker = markerIn(action->text());
        if (marker >= 0)
            taken.insert(action->text().at(marker + 1).toLower());
        else
            open << action;
    }
    for (QAction *action : open) {
        const QString text = action->text();
        qsizetype chosen = -1;
        // Word starts first, then any letter or digit; a caption without one (such as
        // "?") takes its first character.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
                if (c.isLetterOrNumber() && (pass == 1 || wordStart) &&
                    !taken.contains(c.toLower())) {
                    chosen = i;
                    break;
                }
            }
        }
        if (chosen < 0 && !text.at(0).isSpace() && text.at(0) != u'&' &&
            !taken.contains(text.at(0)))
            chosen = 0;
        if (chosen < 0)
            continue;
        taken.insert(text.at(chosen).toLower());
        action->setText(text.left(chosen) + u'&' + text.mid(chosen));
    }
}

} // namespace

void AddMnemonics(QMenu *menu)
{
    addTo(menu->actions());
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu())
            AddMnemonics(sub);
    }
}

void AddMnemonics(QMenuBar *bar)
{
    addTo(bar->actions());
    for (QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu())
            AddMnemonics(menu);
    }
}
