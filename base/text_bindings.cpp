/*
 * Keeps pairs of a control and a getter and copies text both ways between them. show() runs
 * through the pairs into the controls; a control's change signal leads to store(), which finds the
 * pair by its control and writes the model. The getters are asked anew each time, so the text
 * behind them may move, followed by a show(). Bound controls must outlive the last show().
 */
#include "text_bindings.h"

#include "model_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const std::string FlagTrue = "true";

} // namespace

TextBindings::TextBindings(QObject *parent) : QObject(parent) {}

void TextBindings::addLine(QLineEdit *edit, TextMember member)
{
    m_bindings.append({edit, std::move(member)});
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit](const QString &text) { store(edit, toModel(text)); });
}

void TextBindings::addCombo(QComboBox *combo, TextMember member)
{
    m_bindings.append({combo, std::move(member)});
    // Unlike textEdited, this signal also fires when code sets the text, which is why store()
    // checks m_showing.
    connect(combo, &QComboBox::currentTextChanged, this,
            [this, combo](const QString &text) { store(combo, toModel(text)); });
}

void TextBindings::addFlag(QCheckBox *box, TextMember member)
{
    m_bindings.append({box, std::move(member)});
    connect(box, &QCheckBox::toggled, this,
            [this, box](bool on) { store(box, on ? FlagTrue : std::string()); });
}

void TextBindings::show()
{
    m_showing = true;
    for (const Binding &binding : std::as_const(m_bindings))
        showOne(binding);
    m_showing = false;
}

void TextBindings::showOne(const Binding &binding)
{
    const std::string *text = binding.member();
    binding.control->setEnabled(text != nullptr);
    const QString shown = text ? fromModel(*text) : QString();
    if (auto *edit = qobject_cast<QLineEdit *>(binding.control)) {
        edit->setText(shown);
    } else if (auto *combo = qobject_cast<QComboBox *>(binding.control)) {
        combo->setCurrentText(shown);
    } else if (auto *box = qobject_cast<QCheckBox *>(binding.control)) {
        // Another text, such as "yes", shows as unchecked but stays in the model until the box is
        // toggled.
        box->setChecked(text && *text == FlagTrue);
    }
}

void TextBindings::store(QWidget *control, const std::string &text)
{
    if (m_showing)
        return;
    for (const Binding &binding : std::as_const(m_bindings)) {
        if (binding.control != control)
            continue;
        std::string *member = binding.member();
        // An unchanged text counts as no edit, so edited() stays silent.
        if (!member || *member == text)
            return;
        *member = text;
        emit edited();
        return;
    }
}
