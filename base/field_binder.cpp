/*
 * Ties controls to model values through bindings, each a pair of show and store functions. A
 * binding's position in m_bindings is the key shared by m_widgetIndex, m_pending and the change
 * handlers, so bindings are only appended. A control's signal leads to changed(), which stores at
 * once or marks the binding pending until focus leaves or flush() runs. show() goes the other way
 * and holds m_showing so that its own signals don't count as edits. Call flush() before relying on
 * the model.
 */
#include "field_binder.h"

#include "model/text_rules.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

QString fromModel(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string toModel(const QString &text)
{
    return text.toStdString();
}

std::string trimmedToModel(const QString &text)
{
    // The result becomes a string of its own while the temporary from toStdString() still lives.
    return std::string(castrel::TrimControl(text.toStdString()));
}

} // namespace

FieldBinder::FieldBinder(QObject *parent) : QObject(parent) {}

// Make a combo box editable before adding it: its line edit is registered only here.
void FieldBinder::add(Binding binding)
{
    const int index = static_cast<int>(m_bindings.size());
    for (QWidget *widget : binding.widgets) {
        m_widgetIndex.insert(widget, index);
        widget->installEventFilter(this);
        // Captures the index, not the binding's address, because push_back() may move the vector's
        // elements.
        const auto onChange = [this, index] { changed(index); };
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            connect(edit, &QLineEdit::textChanged, this, onChange);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
            connect(memo, &QPlainTextEdit::textChanged, this, onChange);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            connect(combo, &QComboBox::currentTextChanged, this, onChange);
            // Typing in an editable combo box leaves through its line edit.
            if (combo->lineEdit()) {
                m_widgetIndex.insert(combo->lineEdit(), index);
                combo->lineEdit()->installEventFilter(this);
            }
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            connect(box, &QCheckBox::stateChanged, this, onChange);
        } else if (auto *picker = qobject_cast<QDateTimeEdit *>(widget)) {
            connect(picker, &QDateTimeEdit::dateTimeChanged, this, onChange);
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            // itemChanged reports a change in an item, such as its check mark, not a new
            // selection.
            connect(list, &QListWidget::itemChanged, this, onChange);
        }
    }
    m_bindings.push_back(std::move(binding));
}

// text and flag are called anew at each show and store, so the binding follows whichever record
// they return at that moment. One of them is empty, and its branch is skipped.
bool FieldBinder::addGeneric(const QString &field, castrel::FieldKind kind, QWidget *control,
                             std::function<std::string &()> text, std::function<bool &()> flag)
{
    // Matters only for the plain text edit below, which then trims both ways and passes false for
    // storeOnChange.
    const bool trims = kind == castrel::FieldKind::Html;
    if (text) {
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            add({field,
                 {edit},
                 [edit, text] { edit->setText(fromModel(text())); },
                 [edit, text] { text() = toModel(edit->text()); }});
            return true;
        }
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
            if (trims) {
                add({field,
                     {memo},
                     [memo, text] {
                         memo->setPlainText(fromModel(std::string(castrel::TrimControl(text()))));
                     },
                     [memo, text] { text() = trimmedToModel(memo->toPlainText()); },
                     false});
            } else {
                add({field,
                     {memo},
                     [memo, text] { memo->setPlainText(fromModel(text())); },
                     [memo, text] { text() = toModel(memo->toPlainText()); }});
            }
            return true;
        }
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            add({field,
                 {combo},
                 [combo, text] { combo->setCurrentText(fromModel(text())); },
                 [combo, text] { text() = toModel(combo->currentText()); }});
            return true;
        }
    }
    if (flag) {
        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            add({field,
                 {box},
                 [box, flag] { box->setChecked(flag()); },
                 [box, flag] { flag() = box->isChecked(); }});
            return true;
        }
    }
    return false;
}

// Clearing m_pending drops edits not yet stored, since their controls have just been overwritten
// from the model.
void FieldBinder::show()
{
    m_showing = true;
    for (const Binding &binding : m_bindings)
        binding.show();
    m_pending.clear();
    m_showing = false;
}

void FieldBinder::flush()
{
    // Iterates over a copy, because storeIndex() removes from m_pending.
    const QSet<int> pending = m_pending;
    for (int index : pending)
        storeIndex(index);
}

void FieldBinder::changed(int index)
{
    if (m_showing)
        return;
    if (m_bindings[static_cast<std::size_t>(index)].storeOnChange)
        storeIndex(index);
    else
        m_pending.insert(index);
    // Sent after an immediate store, so a listener finds the new value in the model; for a pending
    // binding the model still holds the old one.
    emit edited(m_bindings[static_cast<std::size_t>(index)].field);
}

void FieldBinder::storeIndex(int index)
{
    m_pending.remove(index);
    m_bindings[static_cast<std::size_t>(index)].store();
}

int FieldBinder::indexOf(const QObject *widget) const
{
    // -1 means not bound, as 0 is a valid index.
    return m_widgetIndex.value(widget, -1);
}

QString FieldBinder::fieldOf(const QObject *widget) const
{
    const int index = indexOf(widget);
    return index < 0 ? QString() : m_bindings[static_cast<std::size_t>(index)].field;
}

// addTable() skips fields found here, so an explicit binding has to be added before the table.
bool FieldBinder::isBound(const QString &field) const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(),
                       [&](const Binding &binding) { return binding.field == field; });
}

QList<QWidget *> FieldBinder::widgets() const
{
    QList<QWidget *> all;
    for (const Binding &binding : m_bindings)
        all += binding.widgets;
    return all;
}

// Moving between two widgets of one binding stores too. The event is passed on, and edited() isn't
// sent again.
bool FieldBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const int index = indexOf(watched);
        if (index >= 0 && m_pending.contains(index))
            storeIndex(index);
    }
    return QObject::eventFilter(watched, event);
}
