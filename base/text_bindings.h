// Single controls bound to text members of the model: model → controls on show(), and each
// edit by the user written into the model at once.
#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

/// Where a control's text lives in the model now; null when there is nothing to edit (the
/// control is then cleared and disabled).
using TextMember = std::function<std::string *()>;

/// Binds line edits, editable combo boxes and check boxes ("true" or absent) to model texts.
/// A text is written back only when the user changes it, so a value is kept as it was read.
class TextBindings : public QObject
{
    Q_OBJECT

public:
    explicit TextBindings(QObject *parent = nullptr);

    void addLine(QLineEdit *edit, TextMember member);
    void addCombo(QComboBox *combo, TextMember member);
    void addFlag(QCheckBox *box, TextMember member);

    /// Model → every bound control.
    void show();

signals:
    /// The user changed a bound text in the model.
    void edited();

private:
    struct Binding
    {
        QWidget *control;
        TextMember member;
    };
    void showOne(const Binding &binding);
    void store(QWidget *control, const std::string &text);

    QList<Binding> m_bindings;
    bool m_showing = false;
};
