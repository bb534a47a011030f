#include "mnemonics.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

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

// The letter of the text to mark (a word start first, then any letter or digit not
// taken), or -1.
qsizetype chooseLetter(const QString &text, const QSet<QChar> &taken)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (c.isLetterOrNumber() && (pass == 1 || wordStart) && !taken.contains(c.toLower()))
                return i;
        }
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
        // A caption without a letter or digit (such as "?") takes its first character.
        qsizetype chosen = chooseLetter(text, taken);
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

QChar MnemonicOf(const QString &text)
{
    const qsizetype marker = markerIn(text);
    return marker >= 0 ? text.at(marker + 1).toLower() : QChar();
}

namespace {

// The first control of a layout item that takes the focus from the keyboard.
QWidget *focusableIn(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (QWidget *widget = item->widget()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            return widget;
        for (QWidget *child : widget->findChildren<QWidget *>()) {
            if (child->focusPolicy() & Qt::TabFocus)
                return child;
        }
        return nullptr;
    }
    if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *found = focusableIn(layout->itemAt(i)))
                return found;
        }
    }
    return nullptr;
}

// The control beside the layout item at `index` of `layout`: to its right in a grid or
// form (or below a caption that stands above its field), after it in a row.
QWidget *fieldBesideItem(QLayout *layout, int index)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column + columnSpan; c < grid->columnCount(); ++c) {
            if (QWidget *found = focusableIn(grid->itemAtPosition(row, c)))
                return found;
        }
        // A caption above its field (the cells to the left hold captions, not fields).
        return focusableIn(grid->itemAtPosition(row + rowSpan, column));
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::LabelRole
                   ? focusableIn(form->itemAt(row, QFormLayout::FieldRole))
                   : nullptr;
    }
    for (int i = index + 1; i < layout->count(); ++i) {
        if (QWidget *found = focusableIn(layout->itemAt(i)))
            return found;
    }
    return nullptr;
}

// The layouts from `layout` down to the one that holds `label`, each with the index of the
// item that leads on; empty when the label is not in it.
bool pathTo(QLabel *label, QLayout *layout, QList<std::pair<QLayout *, int>> &path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == label) {
            path.push_back({layout, i});
            return true;
        }
        if (QLayout *inner = item->layout()) {
            path.push_back({layout, i});
            if (pathTo(label, inner, path))
                return true;
            path.pop_back();
        }
    }
    return false;
}

// The control beside the label: in its own row of a layout, else beside the row that holds
// it ("[x] Datum:" in a row of its own, left of the date).
QWidget *fieldBeside(QLabel *label, QLayout *layout)
{
    QList<std::pair<QLayout *, int>> path;
    if (!layout || !pathTo(label, layout, path))
        return nullptr;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        QLayout *level = path.at(i).first;
        if (QWidget *found = fieldBesideItem(level, path.at(i).second))
            return found;
        // Only a row (a caption with its switch) stands for the caption in the grid around.
        const auto *row = qobject_cast<QBoxLayout *>(level);
        if (!row || (row->direction() != QBoxLayout::LeftToRight &&
                     row->direction() != QBoxLayout::RightToLeft))
            return nullptr;
    }
    return nullptr;
}

QLayout *layoutHolding(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    return parent ? parent->layout() : nullptr;
}

} // namespace

void SetLabelBuddies(QWidget *scope)
{
    for (QLabel *label : scope->findChildren<QLabel *>()) {
        if (label->buddy())
            continue;
        const QString text = label->text().trimmed();
        if (!text.endsWith(u':') || label->textFormat() == Qt::RichText)
            continue;
        if (QWidget *field = fieldBeside(label, layoutHolding(label)))
            label->setBuddy(field);
    }
}

QSet<QChar> MnemonicsIn(const QWidget *scope)
{
    QSet<QChar> taken;
    auto add = [&taken](const QString &text) {
        const QChar letter = MnemonicOf(text);
        if (!letter.isNull())
            taken.insert(letter);
    };
    for (const QAbstractButton *button : scope->findChildren<QAbstractButton *>())
        add(button->text());
    for (const QGroupBox *box : scope->findChildren<QGroupBox *>())
        add(box->title());
    for (const QLabel *label : scope->findChildren<QLabel *>())
        if (label->buddy())
            add(label->text());
    for (const QTabWidget *tabs : scope->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    return taken;
}

QSet<QChar> AltShortcutLetters(const QWidget *window)
{
    QSet<QChar> taken;
    for (const QAction *action : window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : action->shortcuts()) {
            if (keys.count() != 1 || keys[0].keyboardModifiers() != Qt::AltModifier)
                continue;
            const QString key = QKeySequence(keys[0].key()).toString();
            if (key.size() == 1 && key.at(0).isLetterOrNumber())
                taken.insert(key.at(0).toLower());
        }
    }
    return taken;
}

QSet<QChar> MnemonicsIn(const QMenuBar *bar)
{
    QSet<QChar> taken;
    for (const QAction *action : bar->actions()) {
        const QChar letter = MnemonicOf(action->text());
        if (!letter.isNull())
            taken.insert(letter);
    }
    return taken;
}

void AddLabelMnemonics(QWidget *scope, const QSet<QChar> &reserved)
{
    QSet<QChar> taken = reserved + MnemonicsIn(scope);
    // Captions with a buddy, then buttons and boxes, each in reading order, so that the
    // fields get the first letters of their captions.
    struct Text
    {
        QWidget *widget;
        QString text;
        std::function<void(const QString &)> set;
    };
    QList<Text> open;
    for (QLabel *label : scope->findChildren<QLabel *>()) {
        if (label->buddy() && markerIn(label->text()) < 0 && !label->text().isEmpty())
            open.push_back(
                {label, label->text(), [label](const QString &t) { label->setText(t); }});
    }
    const qsizetype captions = open.size();
    for (QAbstractButton *button : scope->findChildren<QAbstractButton *>()) {
        // Boxes are fields; a push button names its letter where it is made, and the
        // buttons of the record tables would use the letters up.
        if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
            continue;
        if (button->text().isEmpty() || markerIn(button->text()) >= 0 ||
            button->focusPolicy() == Qt::NoFocus)
            continue;
        open.push_back(
            {button, button->text(), [button](const QString &t) { button->setText(t); }});
    }
    auto byPlace = [scope](const Text &a, const Text &b) {
        const QPoint pa = a.widget->mapTo(scope, QPoint()), pb = b.widget->mapTo(scope, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    };
    std::stable_sort(open.begin(), open.begin() + captions, byPlace);
    std::stable_sort(open.begin() + captions, open.end(), byPlace);
    // Each text's candidates: the starts of its words first, then its other letters.
    QList<QList<qsizetype>> candidates;
    for (const Text &item : open) {
        QList<qsizetype> places;
        QSet<QChar> seen;
        // Letters of every keyboard (a–z, digits) before umlauts and other letters.
        for (int pass = 0; pass < 4; ++pass) {
            for (qsizetype i = 0; i < item.text.size(); ++i) {
                const QChar c = item.text.at(i);
                const bool wordStart = i == 0 || !item.text.at(i - 1).isLetterOrNumber();
                const bool plain = c.unicode() < 128;
                if (!c.isLetterOrNumber() || (pass % 2 == 0) != wordStart || (pass < 2) != plain ||
                    taken.contains(c.toLower()) || seen.contains(c.toLower()))
                    continue;
                seen.insert(c.toLower());
                places << i;
            }
        }
        candidates << places;
    }
    // A page holds many captions: a greedy choice would leave the last ones without a
    // letter where swapping letters gives each one (a matching of texts to letters).
    QHash<QChar, qsizetype> owner;
    QList<qsizetype> chosen(open.size(), -1);
    std::function<bool(qsizetype, QSet<QChar> &)> assign = [&](qsizetype item,
                                                               QSet<QChar> &visited) {
        for (qsizetype place : candidates.at(item)) {
            const QChar letter = open.at(item).text.at(place).toLower();
            if (visited.contains(letter))
                continue;
            visited.insert(letter);
            const auto held = owner.constFind(letter);
            if (held == owner.constEnd() || assign(held.value(), visited)) {
                owner.insert(letter, item);
                chosen[item] = place;
                return true;
            }
        }
        return false;
    };
    for (qsizetype item = 0; item < open.size(); ++item) {
        QSet<QChar> visited;
        assign(item, visited);
    }
    for (qsizetype item = 0; item < open.size(); ++item) {
        const qsizetype place = chosen.at(item);
        if (place < 0)
            continue;
        const Text &text = open.at(item);
        text.set(text.text.left(place) + u'&' + text.text.mid(place));
    }
}

namespace {

// Marks a scope's mnemonics anew once a change of language has given every text of the
// window its new wording (the window and its parts retranslate one after the other).
class MnemonicKeeper : public QObject
{
public:
    MnemonicKeeper(QWidget *scope, std::function<QSet<QChar>()> reserved)
        : QObject(scope), m_scope(scope), m_reserved(std::move(reserved))
    {
        scope->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_scope && event->type() == QEvent::LanguageChange)
            QTimer::singleShot(0, this, [this] { apply(); });
        return false;
    }

private:
    void apply() { AddLabelMnemonics(m_scope, m_reserved ? m_reserved() : QSet<QChar>()); }

    QWidget *m_scope;
    std::function<QSet<QChar>()> m_reserved;
};

} // namespace

void KeepMnemonics(QWidget *scope, std::function<QSet<QChar>()> reserved)
{
    SetLabelBuddies(scope);
    new MnemonicKeeper(scope, std::move(reserved));
}
