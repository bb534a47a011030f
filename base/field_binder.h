// The binding of a form's controls to one record of the model, field by field as the field
// table lists them: the model holds the values, the controls show them and write an edit
// back at once. What storing does to a value (trimming, splitting lines, a date taken from
// its pickers) waits until the value leaves its control, so that it never fights the typing.
#pragma once

#include "model/feed_fields.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <QWidget>

class FieldBinder : public QObject
{
    Q_OBJECT
public:
    /// How one field's controls show and store its value.
    struct Binding
    {
        /// The field's name in the table.
        QString field;
        /// The field's control first, then any further widget that edits it (the time picker
        /// and check box of a date).
        QList<QWidget *> widgets;
        std::function<void()> show;
        std::function<void()> store;
        /// Stored at each change; otherwise when the value leaves its controls.
        bool storeOnChange = true;
    };

    explicit FieldBinder(QObject *parent = nullptr);

    /// Binds a field by an explicit binding, the generic way does not fit its control.
    void add(Binding binding);

    /// Binds every row of the table whose control is in the form and that is not bound
    /// already: text fields by their line edit, text edit or combo box, flags by their check
    /// box. include tells which rows the form edits now.
    template <typename Record>
    void addTable(QWidget *form, const std::vector<castrel::FeedField<Record>> &fields,
                  std::function<Record &()> record,
                  const std::function<bool(const castrel::FeedField<Record> &)> &include);

    /// Model → controls; showing is no edit.
    void show();
    /// Stores every value that has not left its control yet.
    void flush();

    /// The field a widget edits, or empty.
    QString fieldOf(const QObject *widget) const;
    bool isBound(const QString &field) const;
    /// Every widget of every binding.
    QList<QWidget *> widgets() const;

signals:
    /// The user changed a field's value (stored or not yet).
    void edited(const QString &field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Generic binding of a string or flag member to its control; false when the control
    /// is of no kind this knows.
    bool addGeneric(const QString &field, castrel::FieldKind kind, QWidget *control,
                    std::function<std::string &()> text, std::function<bool &()> flag);
    void changed(int index);
    void storeIndex(int index);
    int indexOf(const QObject *widget) const;

    std::vector<Binding> m_bindings;
    QHash<const QObject *, int> m_widgetIndex;
    QSet<int> m_pending;
    bool m_showing = false;
};

template <typename Record>
void FieldBinder::addTable(QWidget *form, const std::vector<castrel::FeedField<Record>> &fields,
                           std::function<Record &()> record,
                           const std::function<bool(const castrel::FeedField<Record> &)> &include)
{
    for (const castrel::FeedField<Record> &row : fields) {
        const QString name = QString::fromLatin1(row.name);
        if (!*row.control || isBound(name) || !include(row))
            continue;
        auto *control = form->template findChild<QWidget *>(QString::fromLatin1(row.control));
        if (!control)
            continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(std::declval<Record &>().*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    addGeneric(name, row.kind, control,
                               [record, member]() -> std::string & { return record().*member; },
                               {});
                else if constexpr (std::is_same_v<Value, bool>)
                    addGeneric(name, row.kind, control, {},
                               [record, member]() -> bool & { return record().*member; });
            },
            row.member);
    }
}
